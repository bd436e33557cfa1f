#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "framework/events/SceneObjectBindingEvent.h"

namespace Tarnwick::Framework {

// A channel carrying a scene object.
class SceneObjectEventSO final : public EventSO<Engine::Ref<Engine::SceneObject>, SceneObjectBindingEvent> {};

} // namespace Tarnwick::Framework
