/*
 * Sends an interstitial request to the ads service and sorts the answer into closed or failed.
 * Execute either stops at the switch or hands the service a handler leading to HandleResult, which
 * can run during the request or later.
 */
#include "framework/ads/RequestInterstitialAdsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/ads/AdRequestRouting.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"

#include <utility>

namespace Tarnwick::Framework {

void RequestInterstitialAdsCommandSO::Execute(std::string location)
{
    // With ads off, `_onFailed` runs before Execute returns and `_adResultBindingEvent` gets
    // nothing, since no result exists.
    if (AdRequestRouting::IsSwitchedOff(_enabled)) {
        _onFailed.Invoke();
        return;
    }
    RequiredAsset::Get(_adsService, *this, "_adsService")
        .RequestShowInterstitial(location, AdRequestRouting::HandlerOf(*this));
}

void RequestInterstitialAdsCommandSO::HandleResult(AdsResult result)
{
    // Open is not among the closed statuses, so a FakeAdsServiceSO whose `_interstitialResult` is
    // left at its default of Open leads to `_onFailed`.
    const bool closed = result == AdsResultStatus::Close || result == AdsResultStatus::Unavailable;
    AdRequestRouting::Deliver(_adResultBindingEvent, result, closed, _onClosed, _onFailed);
}

void RequestInterstitialAdsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<std::string>::RegisterAs<RequestInterstitialAdsCommandSO>(registry, "RequestInterstitialAdsCommandSO")
        .Field("_adsService", &RequestInterstitialAdsCommandSO::_adsService)
        .Field("_enabled", &RequestInterstitialAdsCommandSO::_enabled)
        .Field("_adResultBindingEvent", &RequestInterstitialAdsCommandSO::_adResultBindingEvent)
        .Field("_onClosed", &RequestInterstitialAdsCommandSO::_onClosed)
        .Field("_onFailed", &RequestInterstitialAdsCommandSO::_onFailed);
}

} // namespace Tarnwick::Framework
