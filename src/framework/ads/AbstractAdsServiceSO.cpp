/*
 * Registers the ads service base by name with the methods content can bind; the three show
 * requests, which take a callback from C++ code, are not among them.
 */
#include "framework/ads/AbstractAdsServiceSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void AbstractAdsServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<AbstractAdsServiceSO, Engine::AssetObject>("AbstractAdsServiceSO")
        .Method("SetAdsActiveState", &AbstractAdsServiceSO::SetAdsActiveState)
        .Method("GetAdsActiveState", &AbstractAdsServiceSO::GetAdsActiveState)
        .Method("HideBanner", &AbstractAdsServiceSO::HideBanner)
        .Method("IsRewardedVideoAvailable", &AbstractAdsServiceSO::IsRewardedVideoAvailable);
}

} // namespace Tarnwick::Framework
