/*
 * Raises the payload-less channel, bindable list before code subscribers, and routes both
 * unloading and destruction into RemoveActions.
 */
#include "framework/events/EventSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void EventSO<>::Dispatch()
{
    onDispatch.Invoke();
    onDispatchEvent.Invoke();
}

void EventSO<>::Subscribe(const Callback& callback)
{
    onDispatchEvent.Add(callback);
}

void EventSO<>::Unsubscribe(const Callback& callback)
{
    onDispatchEvent.Remove(callback);
}

void EventSO<>::RemoveActions()
{
    onDispatchEvent.Clear();
    onDispatch.RemoveAllListeners();
}

void EventSO<>::OnUnloaded()
{
    // A virtual call: on a typed channel the overrides empty the typed lists first, then reach the
    // base version by qualified calls.
    RemoveActions();
}

void EventSO<>::OnDestroyed()
{
    RemoveActions();
}

void EventSO<>::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<EventSO<>, Engine::AssetObject>("EventSO")
        .Field("onDispatch", &EventSO::onDispatch)
        .Method("Dispatch", &EventSO::Dispatch);
}

} // namespace Tarnwick::Framework
