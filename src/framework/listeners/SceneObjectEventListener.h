#pragma once

#include "framework/events/SceneObjectBindingEvent.h"
#include "framework/events/SceneObjectEventSO.h"
#include "framework/listeners/EventWithDataListener.h"

namespace Tarnwick::Framework {

// Passes a scene object dispatched on its channel on to its bindable list.
class SceneObjectEventListener final : public EventListener<Engine::Ref<Engine::SceneObject>, SceneObjectEventSO, SceneObjectBindingEvent> {};

} // namespace Tarnwick::Framework
