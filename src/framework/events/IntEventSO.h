#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "framework/events/IntBindingEvent.h"

namespace Tarnwick::Framework {

// A channel carrying an integer.
class IntEventSO final : public EventSO<int, IntBindingEvent> {};

} // namespace Tarnwick::Framework
