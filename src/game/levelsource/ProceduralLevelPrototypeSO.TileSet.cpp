/*
 * Registers a tile table entry as a record, binding the field names "probability" and "tilePrefab"
 * to the members that hold them.
 */
#include "game/levelsource/ProceduralLevelPrototypeSO.TileSet.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void ProceduralLevelPrototypeSO::TileSet::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<TileSet>("ProceduralLevelPrototypeSO.TileSet")
        .Field("probability", &TileSet::probability)
        .Field("tilePrefab", &TileSet::tilePrefab);
}

} // namespace Tarnwick::Game
