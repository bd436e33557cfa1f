/*
 * Adds the orientation enum and the tile controller to the shared type registry; the name and
 * number pairs repeat TileOrientation and must change with it.
 */
#include "game/tile/TileTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/tile/TileController.h"
#include "game/tile/TileOrientation.h"

namespace Tarnwick::Game {

void RegisterTileTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    registry.RegisterEnum<TileOrientation>(
        "TileOrientation", {{"HORIZONTAL_0", 0}, {"VERTICAL_90", 1}, {"HORIZONTAL_180", 2}, {"VERTICAL_270", 3}});
    TileController::Register(registry);
}

} // namespace Tarnwick::Game
