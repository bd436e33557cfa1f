/*
 * Forwards each ads call to the concrete service, which is looked up and checked anew every time.
 * Requests for a location have it translated on the way in, and the show requests also wrap the
 * callback so that the answer carries the caller's own location on the way out. Failures of the
 * setup surface as exceptions at the call, not at loading.
 */
#include "framework/ads/AdsServiceContainerSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/ads/AdsServiceContainerSO.LocationMap.h"
#include "framework/progress/RequiredAsset.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Framework {

namespace {
// Containers chained deeper than this are taken for a loop.
constexpr int kMaxChainedContainers = 16;
} // namespace

// Defined here because the header only declares LocationMap, and the vector of them needs the
// complete type to be built and destroyed.
AdsServiceContainerSO::AdsServiceContainerSO() = default;
AdsServiceContainerSO::~AdsServiceContainerSO() = default;

std::string AdsServiceContainerSO::LookUpLocation(const std::string& location) const
{
    for (const LocationMap& map : _locationMaps) {
        if (map.Key == location) {
            return map.Location;
        }
    }
    // No entry matches, so the name is taken to be the service's own already.
    return location;
}

// Returns the direct neighbour, after walking the containers behind it. A to B to A is caught on
// meeting A again; a loop that bypasses this container, A to B to C to B, is caught by the depth
// limit, at the seventeenth container met.
AbstractAdsServiceSO& AdsServiceContainerSO::Concrete() const
{
    AbstractAdsServiceSO& concrete = RequiredAsset::Get(_concreteService, *this, "_concreteService");
    const AbstractAdsServiceSO* next = &concrete;
    for (int depth = 0; next != nullptr; ++depth) {
        const auto* container = dynamic_cast<const AdsServiceContainerSO*>(next);
        if (container == nullptr) {
            return concrete;
        }
        if (container == this || depth == kMaxChainedContainers) {
            throw std::logic_error(RequiredAsset::Describe(*this) + ": its _concreteService leads back to a container");
        }
        next = container->_concreteService.Get();
    }
    // A container further along has no service set. It is not reported here: that container throws
    // under its own name when the call reaches it.
    return concrete;
}

IAdsService::Callback AdsServiceContainerSO::Restoring(const std::string& placement, Callback callback)
{
    // Wrapping an empty callback would give the service one that looks set but has nothing to
    // call.
    if (!callback) {
        return {};
    }
    // Captures copies and not the container, so the answer may come long after the request
    // returned. In a chain each container undoes its own step: "shop" sent on as "a" and then as
    // "b" comes back as "a" and then as "shop".
    return [placement, callback = std::move(callback)](AdsResult result) {
        result.Placement = placement;
        callback(std::move(result));
    };
}

bool AdsServiceContainerSO::IsRewardedVideoAvailable(const std::string& location)
{
    return Concrete().IsRewardedVideoAvailable(LookUpLocation(location));
}

void AdsServiceContainerSO::RequestShowBanner(const std::string& location, Callback callback)
{
    Concrete().RequestShowBanner(LookUpLocation(location), Restoring(location, std::move(callback)));
}

void AdsServiceContainerSO::RequestShowInterstitial(const std::string& location, Callback callback)
{
    Concrete().RequestShowInterstitial(LookUpLocation(location), Restoring(location, std::move(callback)));
}

void AdsServiceContainerSO::RequestShowRewardedVideo(const std::string& location, Callback callback)
{
    Concrete().RequestShowRewardedVideo(LookUpLocation(location), Restoring(location, std::move(callback)));
}

void AdsServiceContainerSO::SetAdsActiveState(bool state)
{
    Concrete().SetAdsActiveState(state);
}

bool AdsServiceContainerSO::GetAdsActiveState()
{
    return Concrete().GetAdsActiveState();
}

void AdsServiceContainerSO::HideBanner()
{
    Concrete().HideBanner();
}

void AdsServiceContainerSO::Register(Engine::TypeRegistry& registry)
{
    // The base class and the row record are registered before the container, which refers to both.
    AbstractAdsServiceSO::Register(registry);
    LocationMap::Register(registry);
    registry.RegisterObject<AdsServiceContainerSO, AbstractAdsServiceSO>("AdsServiceContainerSO")
        .Field("_editorAdsService", &AdsServiceContainerSO::_editorAdsService)
        .Field("_concreteService", &AdsServiceContainerSO::_concreteService)
        .Field("_locationMaps", &AdsServiceContainerSO::_locationMaps);
}

} // namespace Tarnwick::Framework
