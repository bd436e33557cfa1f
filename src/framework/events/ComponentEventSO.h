#pragma once

#include "framework/events/ComponentBindingEvent.h"
#include "framework/events/EventWithTDataSO.h"

namespace Tarnwick::Framework {

// A channel carrying a component.
class ComponentEventSO final : public EventSO<Engine::Ref<Engine::Component>, ComponentBindingEvent> {};

} // namespace Tarnwick::Framework
