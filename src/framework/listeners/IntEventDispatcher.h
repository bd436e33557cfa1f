#pragma once

#include "framework/events/IntBindingEvent.h"
#include "framework/events/IntEventSO.h"
#include "framework/listeners/EventDispatcherWithData.h"

namespace Tarnwick::Framework {

// Dispatches an integer on its channel.
class IntEventDispatcher final : public EventDispatcherWithData<int, IntEventSO, IntBindingEvent> {};

} // namespace Tarnwick::Framework
