/*
 * Fills the one shared type registry with the ads layer in a single pass, after the analytics
 * types it builds on. The order of the calls matters: payloads and base types go in before the
 * types that derive from them or are named after them, so a new type belongs below whatever it
 * builds on.
 */
#include "framework/ads/AdsTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/ads/AbstractAdsServiceSO.h"
#include "framework/ads/AdResultAnalyticsCommandSO.h"
#include "framework/ads/AdResultEventListener.h"
#include "framework/ads/AdResultEventSO.h"
#include "framework/ads/AdsResult.h"
#include "framework/ads/AdsServiceContainerSO.h"
#include "framework/ads/FakeAdsServiceSO.h"
#include "framework/ads/RequestBannerAdsCommandSO.h"
#include "framework/ads/RequestInterstitialAdsCommandSO.h"
#include "framework/ads/RequestRewardedVideoAdsCommandSO.h"
#include "framework/analytics/AnalyticsTypes.h"
#include "framework/listeners/ObserverTypes.h"

namespace Tarnwick::Framework {

void RegisterAdsTypes()
{
    // Analytics brings in the progress, event, command and value state types.
    RegisterAnalyticsTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // The payload first: the ad report command's base is named after it.
    AdsResult::Register(registry);
    AbstractAdsServiceSO::Register(registry);
    AdsServiceContainerSO::Register(registry);
    // This calls AbstractAdsServiceSO::Register again, so registering the base twice in one run is
    // normal and has to stay harmless.
    FakeAdsServiceSO::Register(registry);
    AdResultEventSO::RegisterAs<AdResultEventSO>(registry, "AdResultEventSO");
    AdResultEventListener::RegisterAs<AdResultEventListener>(registry, "AdResultEventListener");
    // The name goes into ObserverTypes, not into `registry`, so a payload that observers use needs
    // this call besides its own Register.
    ObserverTypes::Instance().Add<AdsResult>("AdsResult");
    RequestBannerAdsCommandSO::Register(registry);
    RequestInterstitialAdsCommandSO::Register(registry);
    RequestRewardedVideoAdsCommandSO::Register(registry);
    AdResultAnalyticsCommandSO::Register(registry);
}

} // namespace Tarnwick::Framework
