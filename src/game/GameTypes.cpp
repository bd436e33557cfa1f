/*
 * Runs the registration functions of the framework and of the game's areas one after another, so
 * that a single call fills the type registry for the whole game.
 */
#include "game/GameTypes.h"

#include "framework/FrameworkTypes.h"
#include "game/analytics/GameAnalyticsTypes.h"
#include "game/board/BoardTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/goals/GoalTypes.h"
#include "game/journey/JourneyTypes.h"
#include "game/level/DragAndDropTypes.h"
#include "game/level/LevelControllerTypes.h"
#include "game/level/LevelPrototypeTypes.h"
#include "game/levelsource/LevelSourceTypes.h"
#include "game/levelsource/ProceduralTypes.h"
#include "game/match/MatchAnimatorTypes.h"
#include "game/match/MatchTypes.h"
#include "game/tile/TileTypes.h"
#include "game/ui/GameplayUiTypes.h"
#include "game/turn/TurnTypes.h"

namespace Tarnwick::Game {

void RegisterGameTypes()
{
    Framework::RegisterFrameworkTypes();
    // Each of these functions is declared in one of the *Types.h headers included above. A new
    // area needs its include there and its call here, or this function leaves its types out.
    RegisterBoardTypes();
    RegisterTileTypes();
    RegisterDragAndDropTypes();
    RegisterLevelPrototypeTypes();
    RegisterGoalTypes();
    RegisterMatchTypes();
    RegisterMatchAnimatorTypes();
    RegisterTurnTypes();
    RegisterLevelControllerTypes();
    RegisterLevelSourceTypes();
    RegisterProceduralTypes();
    RegisterGameplayUiTypes();
    RegisterGameAnalyticsTypes();
    RegisterGameplayTypes();
    RegisterJourneyTypes();
}

} // namespace Tarnwick::Game
