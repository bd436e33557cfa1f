/*
 * Each class describes itself to the one shared type registry, so a new journey component becomes
 * known by adding its Register call to this list.
 */
#include "game/journey/JourneyTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/journey/LevelMap.h"
#include "game/journey/LevelMapNode.h"
#include "game/journey/LevelResults.h"
#include "game/journey/StarRow.h"

namespace Tarnwick::Game {

void RegisterJourneyTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    StarRow::Register(registry);
    LevelMapNode::Register(registry);
    LevelMap::Register(registry);
    LevelResults::Register(registry);
}

} // namespace Tarnwick::Game
