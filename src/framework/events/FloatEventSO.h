#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "framework/events/FloatBindingEvent.h"

namespace Tarnwick::Framework {

// A channel carrying a float.
class FloatEventSO final : public EventSO<float, FloatBindingEvent> {};

} // namespace Tarnwick::Framework
