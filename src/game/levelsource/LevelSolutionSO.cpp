/*
 * Registers a level's stored winning line with the reflection system, together with the record its
 * placements are made of.
 */
#include "game/levelsource/LevelSolutionSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void LevelSolutionSO::Register(Engine::TypeRegistry& registry)
{
    LevelSolutionPlacement::Register(registry);
    registry.RegisterObject<LevelSolutionSO, Engine::AssetObject>("LevelSolutionSO")
        .Field("_level", &LevelSolutionSO::_level)
        .Field("_placements", &LevelSolutionSO::_placements);
}

} // namespace Tarnwick::Game
