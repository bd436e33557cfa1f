/*
 * Describes the one-field cell record to the registry, binding the name "key" to the string
 * member.
 */
#include "game/level/BoardGridPrototypeCell.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void BoardGridPrototypeCell::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<BoardGridPrototypeCell>("BoardGridPrototypeCell").Field("key", &BoardGridPrototypeCell::key);
}

} // namespace Tarnwick::Game
