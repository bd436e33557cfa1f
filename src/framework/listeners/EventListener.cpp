/*
 * Ties one payload-less channel to a callback list. Enable and Disable look the channel up at each
 * call and go through the subscription list, which remembers what is still held until OnDestroy.
 */
#include "framework/listeners/EventListener.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void EventListener<>::Enable()
{
    if (EventSO<>* channel = eventToListen.Get()) {
        _subscriptions.Subscribe(*channel, Trigger());
    }
}

void EventListener<>::Disable()
{
    if (EventSO<>* channel = eventToListen.Get()) {
        _subscriptions.Unsubscribe(*channel, Trigger());
    }
}

void EventListener<>::Awake()
{
    Enable();
}

void EventListener<>::OnDestroy()
{
    Disable();
    // Disable took back one subscription at most. After Awake and two more Enable calls three are
    // held, so two are left for this call.
    _subscriptions.UnsubscribeAll();
}

EventListener<>::Callback EventListener<>::Trigger() const
{
    return Callback::Bind<&Engine::BindableCallbackList<>::Invoke>(&onTrigged);
}

void EventListener<>::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<EventListener, Engine::Component>("EventListener")
        .Field("eventToListen", &EventListener::eventToListen)
        .Field("onTrigged", &EventListener::onTrigged)
        .Method("Enable", &EventListener::Enable)
        .Method("Disable", &EventListener::Disable);
}

} // namespace Tarnwick::Framework
