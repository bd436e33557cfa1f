#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/ads/IAdsService.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The asset base of every ads service; requesters hold one of these.
class AbstractAdsServiceSO : public Engine::AssetObject, public IAdsService {
public:
    bool IsRewardedVideoAvailable(const std::string& location) override = 0;
    void RequestShowBanner(const std::string& location, Callback callback) override = 0;
    void RequestShowInterstitial(const std::string& location, Callback callback) override = 0;
    void RequestShowRewardedVideo(const std::string& location, Callback callback) override = 0;
    // Switches ads on or off for the whole game.
    virtual void SetAdsActiveState(bool state) = 0;
    bool GetAdsActiveState() override = 0;
    void HideBanner() override = 0;

    // Registers the abstract "AbstractAdsServiceSO" with the methods content may bind:
    // "SetAdsActiveState", "GetAdsActiveState", "HideBanner" and "IsRewardedVideoAvailable".
    static void Register(Engine::TypeRegistry& registry);

protected:
    AbstractAdsServiceSO() = default;
};

} // namespace Tarnwick::Framework
