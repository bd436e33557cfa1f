#include "framework/listeners/EventDispatcher.h"

#include "engine/reflection/TypeRegistry.h"

#include <memory>

namespace Tarnwick::Framework {

void EventDispatcher::Dispatch()
{
    Dispatch(_event);
}

void EventDispatcher::Dispatch(const Engine::Ref<EventSO<>>& evt)
{
    // Held for the dispatch, so that a callback unloading the channel cannot free it meanwhile.
    if (const std::shared_ptr<EventSO<>> channel = evt.Lock()) {
        channel->Dispatch();
    }
}

void EventDispatcher::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<EventDispatcher, Engine::Component>("EventDispatcher")
        .Field("_event", &EventDispatcher::_event)
        .Method("Dispatch", static_cast<void (EventDispatcher::*)()>(&EventDispatcher::Dispatch))
        .Method("DispatchEvent",
                static_cast<void (EventDispatcher::*)(const Engine::Ref<EventSO<>>&)>(&EventDispatcher::Dispatch));
}

} // namespace Tarnwick::Framework
