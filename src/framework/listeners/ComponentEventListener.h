#pragma once

#include "framework/events/ComponentBindingEvent.h"
#include "framework/events/ComponentEventSO.h"
#include "framework/listeners/EventWithDataListener.h"

namespace Tarnwick::Framework {

// Passes a component dispatched on its channel on to its bindable list.
class ComponentEventListener final : public EventListener<Engine::Ref<Engine::Component>, ComponentEventSO, ComponentBindingEvent> {};

} // namespace Tarnwick::Framework
