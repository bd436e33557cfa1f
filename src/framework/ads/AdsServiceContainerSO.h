#pragma once

#include "engine/core/Ref.h"
#include "framework/ads/AbstractAdsServiceSO.h"

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The ads service requesters hold: it hands every request to one concrete service, under the
// location name that service knows, and gives the requester's own location back in the answer.
//
// Locations are translated through `_locationMaps` (AdsServiceContainerSO.LocationMap.h), searched
// in order: the first entry whose Key is the location (exact text) gives the concrete service's
// name for it; a location without an entry is passed on unchanged. The answer reaching the
// requester is the concrete service's with Placement set back to the requester's location.
//
// `_concreteService` is required: a request without it throws std::logic_error naming this asset,
// and so does a chain of containers that leads back to one of them. `_editorAdsService` is kept
// for the editor only; nothing reads it.
class AdsServiceContainerSO final : public AbstractAdsServiceSO {
public:
    struct LocationMap;

    AdsServiceContainerSO();
    ~AdsServiceContainerSO() override;

    bool IsRewardedVideoAvailable(const std::string& location) override;
    void RequestShowBanner(const std::string& location, Callback callback) override;
    void RequestShowInterstitial(const std::string& location, Callback callback) override;
    void RequestShowRewardedVideo(const std::string& location, Callback callback) override;
    void SetAdsActiveState(bool state) override;
    bool GetAdsActiveState() override;
    void HideBanner() override;

    // The concrete service's name for `location`.
    std::string LookUpLocation(const std::string& location) const;

    // Registers the record "AdsServiceContainerSO.LocationMap" and "AdsServiceContainerSO" with
    // "_editorAdsService", "_concreteService" and "_locationMaps".
    static void Register(Engine::TypeRegistry& registry);

private:
    // The concrete service, after checking that it is set and that it does not lead back here.
    AbstractAdsServiceSO& Concrete() const;
    // Hands the answer to `callback` with Placement set to `placement`; empty when `callback` is.
    static Callback Restoring(const std::string& placement, Callback callback);

    Engine::Ref<AbstractAdsServiceSO> _editorAdsService;
    Engine::Ref<AbstractAdsServiceSO> _concreteService;
    std::vector<LocationMap> _locationMaps;
};

} // namespace Tarnwick::Framework
