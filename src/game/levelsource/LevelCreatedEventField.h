#pragma once

#include "framework/events/EventFieldSet.h"
#include "game/levelsource/LevelCreatedBindingEvent.h"
#include "game/levelsource/LevelCreatedEventData.h"
#include "game/levelsource/LevelCreatedEventSO.h"

namespace Tarnwick::Game {

// An event field announcing that a level was created, with its source.
class LevelCreatedEventField final
    : public Framework::EventFieldSet<LevelCreatedEventData, LevelCreatedEventSO, LevelCreatedBindingEvent> {};

} // namespace Tarnwick::Game
