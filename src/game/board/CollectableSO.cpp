/*
 * Registers the collectable kind as an asset type without fields, since only its identity counts.
 */
#include "game/board/CollectableSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void CollectableSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<CollectableSO, Engine::AssetObject>("CollectableSO");
}

} // namespace Tarnwick::Game
