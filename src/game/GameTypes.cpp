#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "game/board/BoardTypes.h"
#include "game/level/DragAndDropTypes.h"
#include "game/tile/TileTypes.h"

namespace Tarnwick::Game {

void RegisterGameTypes()
{
    Framework::RegisterFrameworkTypes();
    // Game types add their registration calls here as they arrive.
    RegisterBoardTypes();
    RegisterTileTypes();
    RegisterDragAndDropTypes();
}

} // namespace Tarnwick::Game
