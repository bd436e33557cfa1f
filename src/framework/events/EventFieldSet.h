#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "framework/events/EventFieldBase.h"
#include "framework/events/EventSO.h"
#include "framework/events/EventWithTDataSO.h"

#include <type_traits>

namespace Tarnwick::Framework {

// Event fields: what a component or asset embeds, by value, for each notification it raises.
// Content points a field at a channel (`_event`), binds callbacks on the field itself
// (`_action`), or both; code that holds the owner may subscribe to the field alone
// (`ShadowEvent`, through Subscribe or Event()). Invoke reaches, in this order:
//
//   1. the local list `_action`;
//   2. the channel `_event`, through its virtual Dispatch (so the channel's own override runs);
//   3. the field's own subscribers.
//
// Unassigned parts are skipped. An exception from a callback ends the raise there and reaches
// the caller. Copying a field (as cloning a tree does) takes the channel and the local list; the
// copy's own subscribers start empty, and assigning keeps the target's own subscribers.
//
//   EventFieldSet<TEventSO, TBindingEvent>         no payload: Invoke() dispatches any channel's
//                                                  payload-less steps
//   EventFieldSet<TData, TEventSO, TBindingEvent>  a payload: Invoke(data) runs the channel's
//                                                  typed dispatch
template <class... Ts>
class EventFieldSet;

template <class TEventSO, class TBindingEvent>
class EventFieldSet<TEventSO, TBindingEvent> : public EventFieldBase<TEventSO, TBindingEvent> {
    static_assert(std::is_base_of_v<EventSO<>, TEventSO>, "TEventSO is an event channel");
    static_assert(std::is_base_of_v<Engine::BindableCallbackList<>, TBindingEvent>,
                  "TBindingEvent is a bindable callback list without a payload");

protected:
    EventFieldSet() = default;
};

template <class TData, class TEventSO, class TBindingEvent>
class EventFieldSet<TData, TEventSO, TBindingEvent> : public EventFieldBase<TEventSO, TBindingEvent, TData> {
    static_assert(std::is_base_of_v<EventSO<TData, TBindingEvent>, TEventSO>,
                  "TEventSO is a channel carrying TData with TBindingEvent");
    static_assert(std::is_base_of_v<Engine::BindableCallbackList<TData>, TBindingEvent>,
                  "TBindingEvent is a bindable callback list taking TData");

protected:
    EventFieldSet() = default;
};

} // namespace Tarnwick::Framework
