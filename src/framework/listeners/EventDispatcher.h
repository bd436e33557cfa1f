#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/events/EventSO.h"
#include "framework/listeners/IEventDispatcher.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Dispatches a channel without a payload when one of its operations is called: Dispatch() its
// own `_event`, Dispatch(evt) the given one. An unset channel, or one whose asset is gone, is not
// dispatched. Content calls them as "Dispatch" and "DispatchEvent" (with an object constant).
//
//     {"$type": "EventDispatcher", "$id": "restart", "_event": {"$ref": "events/Restart.json"}}
class EventDispatcher final : public Engine::Component, public IEventDispatcher {
public:
    void Dispatch() override;
    void Dispatch(const Engine::Ref<EventSO<>>& evt);

    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<EventSO<>> _event;
};

} // namespace Tarnwick::Framework
