/*
 * Sends a rewarded video request to the ads service and grants success for a completed view alone.
 * Execute makes the request, and the answer comes back through HandleResult.
 */
#include "framework/ads/RequestRewardedVideoAdsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/ads/AdRequestRouting.h"
#include "framework/progress/RequiredAsset.h"

#include <utility>

namespace Tarnwick::Framework {

void RequestRewardedVideoAdsCommandSO::Execute(std::string location)
{
    // Availability is not asked first, so a missing video has to show in the answer's status.
    RequiredAsset::Get(_adsService, *this, "_adsService")
        .RequestShowRewardedVideo(location, AdRequestRouting::HandlerOf(*this));
}

void RequestRewardedVideoAdsCommandSO::HandleResult(AdsResult result)
{
    // Close fails here although it counts as done for an interstitial: a video closed early must
    // not run `_onComplete`.
    AdRequestRouting::Deliver(_adResultEvent, result, result == AdsResultStatus::Complete, _onComplete, _onFailed);
}

void RequestRewardedVideoAdsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<std::string>::RegisterAs<RequestRewardedVideoAdsCommandSO>(registry, "RequestRewardedVideoAdsCommandSO")
        .Field("_adsService", &RequestRewardedVideoAdsCommandSO::_adsService)
        .Field("_adResultEvent", &RequestRewardedVideoAdsCommandSO::_adResultEvent)
        .Field("_onComplete", &RequestRewardedVideoAdsCommandSO::_onComplete)
        .Field("_onFailed", &RequestRewardedVideoAdsCommandSO::_onFailed);
}

} // namespace Tarnwick::Framework
