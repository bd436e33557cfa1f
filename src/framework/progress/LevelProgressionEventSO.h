#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "framework/progress/LevelProgressionBindingEvent.h"

namespace Tarnwick::Framework {

// A channel carrying a level progression.
class LevelProgressionEventSO final : public EventSO<LevelProgressionData, LevelProgressionBindingEvent> {};

} // namespace Tarnwick::Framework
