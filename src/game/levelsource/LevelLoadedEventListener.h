#pragma once

#include "engine/core/Ref.h"
#include "framework/listeners/EventWithDataListener.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/LevelLoadedBindingEvent.h"
#include "game/levelsource/LevelLoadedEventSO.h"

namespace Tarnwick::Game {

// Passes the level source dispatched on its channel on to its bindable list; this is how a scene
// component (the level controller's Mount) hears the level-loading command.
class LevelLoadedEventListener final
    : public Framework::EventListener<Engine::Ref<LevelPrototypeSO>, LevelLoadedEventSO, LevelLoadedBindingEvent> {};

} // namespace Tarnwick::Game
