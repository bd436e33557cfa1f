#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/core/Ref.h"
#include "framework/ads/AdResultEventSO.h"
#include "framework/ads/IAdsService.h"

#include <memory>
#include <utility>

namespace Tarnwick::Framework {

class BoolValuePersistentStateSO;

// What the three ad request commands share: the switch that turns ads off, the handler they give
// the service, and how an answer is passed on.
class AdRequestRouting {
public:
    // True when `enabled` is set and reads false.
    static bool IsSwitchedOff(const Engine::Ref<BoolValuePersistentStateSO>& enabled);

    // The callback a command gives the service: it runs `command.HandleResult(result)`. It does not
    // keep the command alive; an answer arriving after the command asset is gone is dropped.
    template <class Command>
    static IAdsService::Callback HandlerOf(Command& command)
    {
        return [target = Engine::Ref<Command>(&command)](AdsResult result) {
            if (const std::shared_ptr<Command> live = target.Lock()) {
                live->HandleResult(std::move(result));
            }
        };
    }

    // Dispatches `channel` with the result when it is set, then invokes `onSucceeded` or
    // `onFailed`.
    static void Deliver(const Engine::Ref<AdResultEventSO>& channel, const AdsResult& result, bool succeeded,
                        const Engine::BindableCallbackList<>& onSucceeded, const Engine::BindableCallbackList<>& onFailed);
};

} // namespace Tarnwick::Framework
