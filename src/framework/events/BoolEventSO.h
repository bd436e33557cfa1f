#pragma once

#include "framework/events/BoolBindingEvent.h"
#include "framework/events/EventWithTDataSO.h"

namespace Tarnwick::Framework {

// A channel carrying a flag.
class BoolEventSO final : public EventSO<bool, BoolBindingEvent> {};

} // namespace Tarnwick::Framework
