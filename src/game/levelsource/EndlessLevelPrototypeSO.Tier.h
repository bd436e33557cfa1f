#pragma once

#include "engine/core/Ref.h"
#include "game/levelsource/EndlessLevelPrototypeSO.h"
#include "game/levelsource/ProceduralLevelPrototypeSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One step of the endless levels' curve: from level `fromLevel` on (until the next tier), levels
// are drawn from `template` (its board, goals, hand spots and weighted tile and colour tables) and
// get the fewest placements that win plus `movesToSpare` moves (never more than the template's).
struct EndlessLevelPrototypeSO::Tier {
    int fromLevel = 1;
    Engine::Ref<ProceduralLevelPrototypeSO> levelTemplate;
    int movesToSpare = 0;

    bool operator==(const Tier&) const = default;

    // Registers the record "EndlessLevelPrototypeSO.Tier" with its fields "fromLevel",
    // "template" and "movesToSpare".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
