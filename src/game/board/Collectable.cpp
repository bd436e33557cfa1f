/*
 * Registers the collectable's kind and event as fields, and Collect as a method that can be bound
 * by name.
 */
#include "game/board/Collectable.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/board/CollectableSO.h"

namespace Tarnwick::Game {

void Collectable::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<Collectable, Engine::Component>("Collectable")
        .Field("_collectable", &Collectable::_collectable)
        .Field("_onCollected", &Collectable::_onCollected)
        .Method("Collect", &Collectable::Collect);
}

} // namespace Tarnwick::Game
