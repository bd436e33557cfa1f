#pragma once

#include "framework/listeners/EventWithDataListener.h"
#include "game/levelsource/LevelCreatedBindingEvent.h"
#include "game/levelsource/LevelCreatedEventData.h"
#include "game/levelsource/LevelCreatedEventSO.h"

namespace Tarnwick::Game {

// Passes the level-created payload dispatched on its channel on to its bindable list; this is how
// a scene component (the gameplay window's SetLevelData) hears the level-creating command.
class LevelCreatedEventListener final
    : public Framework::EventListener<LevelCreatedEventData, LevelCreatedEventSO, LevelCreatedBindingEvent> {};

} // namespace Tarnwick::Game
