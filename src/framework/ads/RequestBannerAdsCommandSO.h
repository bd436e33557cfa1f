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

// Asks `_adsService` for a banner at the location it is given. The answer is dispatched on
// `_adResultEvent` (when set), then `_onBannerShown` runs for Success and `_onBannerFailed` for any
// other status. With `_enabled` set and false, ads are off: `_onBannerFailed` runs and no request
// is made. Throws std::logic_error when a request is due and `_adsService` is not set.
class RequestBannerAdsCommandSO final : public CommandSO<std::string> {
public:
    void Execute(std::string location) override;

    // What the service's answer runs.
    void HandleResult(AdsResult result);

    // Registers "RequestBannerAdsCommandSO" with "_adsService", "_enabled", "_adResultEvent",
    // "_onBannerShown" and "_onBannerFailed".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<AbstractAdsServiceSO> _adsService;
    Engine::Ref<BoolValuePersistentStateSO> _enabled;
    Engine::Ref<AdResultEventSO> _adResultEvent;
    Engine::BindableCallbackList<> _onBannerShown;
    Engine::BindableCallbackList<> _onBannerFailed;
};

} // namespace Tarnwick::Framework
