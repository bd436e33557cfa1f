#pragma once

#include "framework/events/StringBindingEvent.h"
#include "framework/events/StringEventSO.h"
#include "framework/listeners/EventWithDataListener.h"

#include <string>

namespace Tarnwick::Framework {

// Passes a text dispatched on its channel on to its bindable list.
class StringEventListener final : public EventListener<std::string, StringEventSO, StringBindingEvent> {};

} // namespace Tarnwick::Framework
