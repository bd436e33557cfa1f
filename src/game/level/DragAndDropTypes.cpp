/*
 * Passes the one shared registry to each type's own Register, TileDragAndDrop before
 * CarriedTileOnTop, whose field refers to it.
 */
#include "game/level/DragAndDropTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/level/CarriedTileOnTop.h"
#include "game/level/TileDragAndDrop.h"

namespace Tarnwick::Game {

void RegisterDragAndDropTypes()
{
    TileDragAndDrop::Register(Engine::TypeRegistry::Instance());
    CarriedTileOnTop::Register(Engine::TypeRegistry::Instance());
}

} // namespace Tarnwick::Game
