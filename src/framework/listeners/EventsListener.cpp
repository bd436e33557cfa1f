/*
 * Connects groups of channels to callback lists: each listener entry has its own channels and one
 * list, invoked when any of them is dispatched. Enabling the component attaches all entries and
 * disabling detaches them, while the indexed overloads handle a single entry without touching the
 * flag that guards the full attach.
 */
#include "framework/listeners/EventsListener.h"

#include "engine/reflection/TypeRegistry.h"

#include <cstddef>

namespace Tarnwick::Framework {

void EventsListener::AttachEvents()
{
    // Keeps a repeated call, such as one from content followed by OnEnable, from subscribing every
    // entry twice.
    if (_initialized) {
        return;
    }
    _initialized = true;
    for (const Listener& listener : _listeners) {
        Attach(listener);
    }
}

void EventsListener::DetachEvents()
{
    _initialized = false;
    for (const Listener& listener : _listeners) {
        Detach(listener);
    }
}

void EventsListener::AttachEvents(int index)
{
    // Adds to what is already held: after a full attach, entry 0 attached again is invoked twice
    // per dispatch, and a full detach takes back just one of the two.
    if (IsListenerIndex(index)) {
        Attach(_listeners[static_cast<std::size_t>(index)]);
    }
}

void EventsListener::DetachEvents(int index)
{
    if (IsListenerIndex(index)) {
        Detach(_listeners[static_cast<std::size_t>(index)]);
    }
}

void EventsListener::OnEnable()
{
    AttachEvents();
}

void EventsListener::OnDisable()
{
    DetachEvents();
}

void EventsListener::OnDestroy()
{
    DetachEvents();
    // Takes back what the single detach pass left, such as entries attached more than once.
    _subscriptions.UnsubscribeAll();
}

bool EventsListener::IsListenerIndex(int index) const
{
    // With three listeners 0 to 2 pass, while -1 and 3 make the indexed calls do nothing.
    return index >= 0 && static_cast<std::size_t>(index) < _listeners.size();
}

void EventsListener::Attach(const Listener& listener)
{
    for (const Engine::Ref<EventSO<>>& event : listener._events) {
        if (EventSO<>* channel = event.Get()) {
            _subscriptions.Subscribe(*channel, TriggerOf(listener));
        }
    }
}

void EventsListener::Detach(const Listener& listener)
{
    for (const Engine::Ref<EventSO<>>& event : listener._events) {
        if (EventSO<>* channel = event.Get()) {
            _subscriptions.Unsubscribe(*channel, TriggerOf(listener));
        }
    }
}

EventsListener::Callback EventsListener::TriggerOf(const Listener& listener)
{
    // The callback points at the list inside the given entry, so callers pass the stored entry by
    // reference; a copy would yield a callback that matches no subscription.
    return Callback::Bind<&Engine::BindableCallbackList<>::Invoke>(&listener._onListen);
}

void EventsListener::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<Listener>("EventsListener.Listener")
        .Field("_events", &Listener::_events)
        .Field("_onListen", &Listener::_onListen);
    registry.RegisterObject<EventsListener, Engine::Component>("EventsListener")
        .Field("_listeners", &EventsListener::_listeners)
        .Method("AttachEvents", static_cast<void (EventsListener::*)()>(&EventsListener::AttachEvents))
        .Method("DetachEvents", static_cast<void (EventsListener::*)()>(&EventsListener::DetachEvents))
        .Method("AttachEventsAt", static_cast<void (EventsListener::*)(int)>(&EventsListener::AttachEvents))
        .Method("DetachEventsAt", static_cast<void (EventsListener::*)(int)>(&EventsListener::DetachEvents));
}

} // namespace Tarnwick::Framework
