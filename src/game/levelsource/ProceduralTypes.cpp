/*
 * Registers the three records nested in the procedural prototype ahead of the prototype itself,
 * then the endless prototype, all in the engine's shared registry and in the fixed order of the
 * calls.
 */
#include "game/levelsource/ProceduralTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/levelsource/EndlessLevelPrototypeSO.h"
#include "game/levelsource/ProceduralLevelPrototypeSO.h"

namespace Tarnwick::Game {

void RegisterProceduralTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    ProceduralLevelPrototypeSO::RangeIndex::Register(registry);
    ProceduralLevelPrototypeSO::TileSet::Register(registry);
    ProceduralLevelPrototypeSO::ColorSet::Register(registry);
    ProceduralLevelPrototypeSO::Register(registry);
    EndlessLevelPrototypeSO::Register(registry);
}

} // namespace Tarnwick::Game
