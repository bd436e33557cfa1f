/*
 * Turns the asset into match goals that carry its icon and the given target, and registers it as a
 * kind of GoalSO.
 */
#include "game/goals/MatchGoalSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/goals/MatchGoal.h"

namespace Tarnwick::Game {

std::shared_ptr<Goal> MatchGoalSO::CreateGoal(int target) const
{
    return std::make_shared<MatchGoal>(GetIcon(), target);
}

void MatchGoalSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<MatchGoalSO, GoalSO>("MatchGoalSO");
}

} // namespace Tarnwick::Game
