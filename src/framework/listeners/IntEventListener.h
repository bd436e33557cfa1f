#pragma once

#include "framework/events/IntBindingEvent.h"
#include "framework/events/IntEventSO.h"
#include "framework/listeners/EventWithDataListener.h"

namespace Tarnwick::Framework {

// Passes an integer dispatched on its channel on to its bindable list.
class IntEventListener final : public EventListener<int, IntEventSO, IntBindingEvent> {};

} // namespace Tarnwick::Framework
