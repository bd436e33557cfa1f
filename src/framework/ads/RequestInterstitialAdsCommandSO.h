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

class BoolValuePersistentStateSO;

// Asks `_adsService` for an interstitial at the location it is given. The answer is dispatched on
// `_adResultBindingEvent` (when set), then `_onClosed` runs for Close and for Unavailable (no ad to
// show lets the game go on as after a closed one) and `_onFailed` for any other status. With
// `_enabled` set and false, ads are off: `_onFailed` runs and no request is made. Throws
// std::logic_error when a request is due and `_adsService` is not set.
class RequestInterstitialAdsCommandSO final : public CommandSO<std::string> {
public:
    void Execute(std::string location) override;

    // What the service's answer runs.
    void HandleResult(AdsResult result);

    // Registers "RequestInterstitialAdsCommandSO" with "_adsService", "_enabled",
    // "_adResultBindingEvent", "_onClosed" and "_onFailed".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<AbstractAdsServiceSO> _adsService;
    Engine::Ref<BoolValuePersistentStateSO> _enabled;
    Engine::Ref<AdResultEventSO> _adResultBindingEvent;
    Engine::BindableCallbackList<> _onClosed;
    Engine::BindableCallbackList<> _onFailed;
};

} // namespace Tarnwick::Framework
