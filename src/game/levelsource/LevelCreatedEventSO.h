#pragma once

#include "framework/events/EventWithTDataSO.h"
#include "game/levelsource/LevelCreatedBindingEvent.h"
#include "game/levelsource/LevelCreatedEventData.h"

namespace Tarnwick::Game {

// A channel announcing that a level was created, with its source.
class LevelCreatedEventSO final : public Framework::EventSO<LevelCreatedEventData, LevelCreatedBindingEvent> {};

} // namespace Tarnwick::Game
