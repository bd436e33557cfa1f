#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "framework/events/StringBindingEvent.h"

#include <string>

namespace Tarnwick::Framework {

// A channel carrying a text.
class StringEventSO final : public EventSO<std::string, StringBindingEvent> {};

} // namespace Tarnwick::Framework
