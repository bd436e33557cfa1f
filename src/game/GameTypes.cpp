#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "game/board/BoardTypes.h"
#include "game/tile/TileTypes.h"

namespace Tarnwick::Game {

void RegisterGameTypes()
{
    Framework::RegisterFrameworkTypes();
    // Game types add their registration calls here as they arrive.
    RegisterBoardTypes();
    RegisterTileTypes();
}

} // namespace Tarnwick::Game
