#pragma once

#include "engine/core/Ref.h"
#include "game/level/LevelPrototypeSO.h"

namespace Tarnwick::Game {

// The payload of the level-created events: the source of the level just created.
struct LevelCreatedEventData {
    Engine::Ref<LevelPrototypeSO> Level;

    bool operator==(const LevelCreatedEventData&) const = default;
};

} // namespace Tarnwick::Game
