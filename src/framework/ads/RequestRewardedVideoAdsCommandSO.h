#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/core/Ref.h"
#include "framework/ads/AbstractAdsServiceSO.h"
#include "framework/ads/AdResultEventSO.h"
#include "framework/commands/CommandWithTSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Asks `_adsService` for a rewarded video at the location it is given (rewarded videos are asked
// for by the player, so no switch turns them off). The answer is dispatched on `_adResultEvent`
// (when set), then `_onComplete` runs for Complete, the only status that earns the reward, and
// `_onFailed` for any other. Throws std::logic_error when `_adsService` is not set.
class RequestRewardedVideoAdsCommandSO final : public CommandSO<std::string> {
public:
    void Execute(std::string location) override;

    // What the service's answer runs.
    void HandleResult(AdsResult result);

    // Registers "RequestRewardedVideoAdsCommandSO" with "_adsService", "_adResultEvent",
    // "_onComplete" and "_onFailed".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<AbstractAdsServiceSO> _adsService;
    Engine::Ref<AdResultEventSO> _adResultEvent;
    Engine::BindableCallbackList<> _onComplete;
    Engine::BindableCallbackList<> _onFailed;
};

} // namespace Tarnwick::Framework
