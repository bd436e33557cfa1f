/*
 * Registers a range table entry as a record, binding its span of draw values and the table index
 * they stand for.
 */
#include "game/levelsource/ProceduralLevelPrototypeSO.RangeIndex.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void ProceduralLevelPrototypeSO::RangeIndex::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<RangeIndex>("ProceduralLevelPrototypeSO.RangeIndex")
        .Field("range", &RangeIndex::range)
        .Field("index", &RangeIndex::index);
}

} // namespace Tarnwick::Game
