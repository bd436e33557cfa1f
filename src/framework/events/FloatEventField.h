#pragma once

#include "framework/events/EventFieldSet.h"
#include "framework/events/FloatBindingEvent.h"
#include "framework/events/FloatEventSO.h"

namespace Tarnwick::Framework {

// An event field carrying a float.
class FloatEventField final : public EventFieldSet<float, FloatEventSO, FloatBindingEvent> {};

} // namespace Tarnwick::Framework
