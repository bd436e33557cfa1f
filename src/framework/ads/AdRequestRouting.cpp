/*
 * Holds the parts of ad request handling that need no command type: reading the off switch, where
 * an unset one leaves ads on, and passing on an answer.
 */
#include "framework/ads/AdRequestRouting.h"

#include "framework/valuestate/BoolValuePersistentStateSO.h"

namespace Tarnwick::Framework {

bool AdRequestRouting::IsSwitchedOff(const Engine::Ref<BoolValuePersistentStateSO>& enabled)
{
    BoolValuePersistentStateSO* state = enabled.Get();
    return state != nullptr && !state->GetValue();
}

void AdRequestRouting::Deliver(const Engine::Ref<AdResultEventSO>& channel, const AdsResult& result, bool succeeded,
                               const Engine::BindableCallbackList<>& onSucceeded,
                               const Engine::BindableCallbackList<>& onFailed)
{
    // Channel listeners hear of failures as well as successes, and before the command's own list
    // runs.
    if (AdResultEventSO* event = channel.Get()) {
        event->Dispatch(result);
    }
    (succeeded ? onSucceeded : onFailed).Invoke();
}

} // namespace Tarnwick::Framework
