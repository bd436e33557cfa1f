#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "framework/events/BoolBindingEvent.h"
#include "framework/events/BoolEventSO.h"
#include "framework/events/EventFieldSet.h"

namespace Tarnwick::Framework {

// An event field carrying a flag, with two more lists: after the usual raise, `_onPass` runs
// when the flag is true and `_onFail` when it is false.
class BooleanEventField final : public EventFieldSet<bool, BoolEventSO, BoolBindingEvent> {
public:
    void Invoke(bool data) override;

    // Registers the record "BooleanEventField" with "_event", "_action", "_onPass" and "_onFail".
    static void Register(Engine::TypeRegistry& registry);

    Engine::BindableCallbackList<> _onPass;
    Engine::BindableCallbackList<> _onFail;
};

} // namespace Tarnwick::Framework
