#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"


namespace Tarnwick::Game {

void RegisterGameTypes()
{
    Framework::RegisterFrameworkTypes();
    // Game types add their registration calls here as they arrive.
}

} // namespace Tarnwick::Game
