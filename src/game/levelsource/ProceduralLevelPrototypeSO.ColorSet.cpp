/*
 * Registers a colour table entry as a record, binding the field names "color" and "probability" to
 * the members that hold them.
 */
#include "game/levelsource/ProceduralLevelPrototypeSO.ColorSet.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void ProceduralLevelPrototypeSO::ColorSet::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<ColorSet>("ProceduralLevelPrototypeSO.ColorSet")
        .Field("color", &ColorSet::color)
        .Field("probability", &ColorSet::probability);
}

} // namespace Tarnwick::Game
