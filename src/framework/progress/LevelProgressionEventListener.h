#pragma once

#include "framework/listeners/EventWithDataListener.h"
#include "framework/progress/LevelProgressionBindingEvent.h"
#include "framework/progress/LevelProgressionEventSO.h"

namespace Tarnwick::Framework {

// Passes a level progression dispatched on its channel on to its bindable list.
class LevelProgressionEventListener final
    : public EventListener<LevelProgressionData, LevelProgressionEventSO, LevelProgressionBindingEvent> {};

} // namespace Tarnwick::Framework
