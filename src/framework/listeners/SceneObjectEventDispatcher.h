#pragma once

#include "framework/events/SceneObjectBindingEvent.h"
#include "framework/events/SceneObjectEventSO.h"
#include "framework/listeners/EventDispatcherWithData.h"

namespace Tarnwick::Framework {

// Dispatches a scene object on its channel.
class SceneObjectEventDispatcher final
    : public EventDispatcherWithData<Engine::Ref<Engine::SceneObject>, SceneObjectEventSO, SceneObjectBindingEvent> {};

} // namespace Tarnwick::Framework
