#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "game/board/BoardTypes.h"

namespace Tarnwick::Game {

void RegisterGameTypes()
{
    Framework::RegisterFrameworkTypes();
    // Game types add their registration calls here as they arrive.
    RegisterBoardTypes();
}

} // namespace Tarnwick::Game
