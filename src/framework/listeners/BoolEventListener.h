#pragma once

#include "framework/events/BoolBindingEvent.h"
#include "framework/events/BoolEventSO.h"
#include "framework/listeners/EventWithDataListener.h"

namespace Tarnwick::Framework {

// Passes a flag dispatched on its channel on to its bindable list.
class BoolEventListener final : public EventListener<bool, BoolEventSO, BoolBindingEvent> {};

} // namespace Tarnwick::Framework
