#include "game/levelsource/LevelSolutionPlacement.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void LevelSolutionPlacement::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<LevelSolutionPlacement>("LevelSolutionPlacement")
        .Field("handSpot", &LevelSolutionPlacement::handSpot)
        .Field("taps", &LevelSolutionPlacement::taps)
        .Field("column", &LevelSolutionPlacement::column)
        .Field("row", &LevelSolutionPlacement::row);
}

} // namespace Tarnwick::Game
