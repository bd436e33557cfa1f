#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "game/analytics/GameAnalyticsTypes.h"
#include "game/board/BoardTypes.h"
#include "game/level/DragAndDropTypes.h"
#include "game/level/LevelPrototypeTypes.h"
#include "game/match/MatchAnimatorTypes.h"
#include "game/match/MatchTypes.h"
#include "game/tile/TileTypes.h"

namespace Tarnwick::Game {

void RegisterGameTypes()
{
    Framework::RegisterFrameworkTypes();
    RegisterBoardTypes();
    RegisterTileTypes();
    RegisterDragAndDropTypes();
    RegisterLevelPrototypeTypes();
    RegisterMatchTypes();
    RegisterMatchAnimatorTypes();
    RegisterGameAnalyticsTypes();
}

} // namespace Tarnwick::Game
