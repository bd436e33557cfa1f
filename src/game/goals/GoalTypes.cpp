/*
 * Puts the goal asset types into the one shared type registry.
 */
#include "game/goals/GoalTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/goals/BlockGoalSO.h"
#include "game/goals/CollectableGoalSO.h"
#include "game/goals/ColorBlockGoalSO.h"
#include "game/goals/GoalSO.h"
#include "game/goals/MatchGoalSO.h"

namespace Tarnwick::Game {

void RegisterGoalTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // The base goes first, since a derived type such as MatchGoalSO names GoalSO as its base when
    // it registers.
    GoalSO::Register(registry);
    BlockGoalSO::Register(registry);
    ColorBlockGoalSO::Register(registry);
    CollectableGoalSO::Register(registry);
    MatchGoalSO::Register(registry);
}

} // namespace Tarnwick::Game
