#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "game/levelsource/LevelCreatedEventData.h"

namespace Tarnwick::Game {

// The bindable callback list that level-created channels and event fields invoke.
class LevelCreatedBindingEvent final : public Engine::BindableCallbackList<LevelCreatedEventData> {};

} // namespace Tarnwick::Game
