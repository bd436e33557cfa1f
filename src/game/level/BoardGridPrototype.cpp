/*
 * Binds the names of the board's size and its cell list to their members, so the registry can
 * reach them by name.
 */
#include "game/level/BoardGridPrototype.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void BoardGridPrototype::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<BoardGridPrototype>("BoardGridPrototype")
        .Field("rows", &BoardGridPrototype::rows)
        .Field("columns", &BoardGridPrototype::columns)
        .Field("keys", &BoardGridPrototype::keys);
}

} // namespace Tarnwick::Game
