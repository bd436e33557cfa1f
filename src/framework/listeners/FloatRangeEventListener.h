#pragma once

#include "framework/events/FloatRangeBindingEvent.h"
#include "framework/events/FloatRangeEventSO.h"
#include "framework/listeners/EventWithDataListener.h"

namespace Tarnwick::Framework {

// Passes a value range dispatched on its channel on to its bindable list.
class FloatRangeEventListener final : public EventListener<FloatRange, FloatRangeEventSO, FloatRangeBindingEvent> {};

} // namespace Tarnwick::Framework
