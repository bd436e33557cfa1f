/*
 * Registers the common base under which the spot and terminal types are registered.
 */
#include "game/board/BoardTile.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void BoardTile::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<BoardTile, Engine::Component>("BoardTile");
}

} // namespace Tarnwick::Game
