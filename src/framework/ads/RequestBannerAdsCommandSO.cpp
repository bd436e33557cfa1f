/*
 * Sends a banner request to the ads service and turns the answer into callbacks. Execute passes on
 * a handler that leads to HandleResult, which judges the status and leaves the dispatching to
 * AdRequestRouting.
 */
#include "framework/ads/RequestBannerAdsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/ads/AdRequestRouting.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"

#include <utility>

namespace Tarnwick::Framework {

void RequestBannerAdsCommandSO::Execute(std::string location)
{
    // The switch is checked before the service is fetched, so with ads off an unset `_adsService`
    // does not throw. There is no result on this path, so `_adResultEvent` is not raised.
    if (AdRequestRouting::IsSwitchedOff(_enabled)) {
        _onBannerFailed.Invoke();
        return;
    }
    // The answer may arrive inside this call: FakeAdsServiceSO runs the callback before
    // RequestShowBanner returns.
    RequiredAsset::Get(_adsService, *this, "_adsService").RequestShowBanner(location, AdRequestRouting::HandlerOf(*this));
}

void RequestBannerAdsCommandSO::HandleResult(AdsResult result)
{
    AdRequestRouting::Deliver(_adResultEvent, result, result == AdsResultStatus::Success, _onBannerShown,
                              _onBannerFailed);
}

void RequestBannerAdsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<std::string>::RegisterAs<RequestBannerAdsCommandSO>(registry, "RequestBannerAdsCommandSO")
        .Field("_adsService", &RequestBannerAdsCommandSO::_adsService)
        .Field("_enabled", &RequestBannerAdsCommandSO::_enabled)
        .Field("_adResultEvent", &RequestBannerAdsCommandSO::_adResultEvent)
        .Field("_onBannerShown", &RequestBannerAdsCommandSO::_onBannerShown)
        .Field("_onBannerFailed", &RequestBannerAdsCommandSO::_onBannerFailed);
}

} // namespace Tarnwick::Framework
