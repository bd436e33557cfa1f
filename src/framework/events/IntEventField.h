#pragma once

#include "framework/events/EventFieldSet.h"
#include "framework/events/IntBindingEvent.h"
#include "framework/events/IntEventSO.h"

namespace Tarnwick::Framework {

// An event field carrying an integer.
class IntEventField final : public EventFieldSet<int, IntEventSO, IntBindingEvent> {};

} // namespace Tarnwick::Framework
