#pragma once

#include "framework/events/FloatBindingEvent.h"
#include "framework/events/FloatEventSO.h"
#include "framework/listeners/EventWithDataListener.h"

namespace Tarnwick::Framework {

// Passes a float dispatched on its channel on to its bindable list.
class FloatEventListener final : public EventListener<float, FloatEventSO, FloatBindingEvent> {};

} // namespace Tarnwick::Framework
