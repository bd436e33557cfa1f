#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/core/Ref.h"
#include "game/level/LevelPrototypeSO.h"

namespace Tarnwick::Game {

// A bindable callback list taking the source of the level just loaded.
class LevelLoadedBindingEvent final : public Engine::BindableCallbackList<Engine::Ref<LevelPrototypeSO>> {};

} // namespace Tarnwick::Game
