/*
 * Makes a separate goal on each call, so goals created from one asset share its icon but not the
 * goal object.
 */
#include "game/goals/BlockGoalSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/goals/BlockGoal.h"

namespace Tarnwick::Game {

std::shared_ptr<Goal> BlockGoalSO::CreateGoal(int target) const
{
    return std::make_shared<BlockGoal>(GetIcon(), target);
}

void BlockGoalSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<BlockGoalSO, GoalSO>("BlockGoalSO");
}

} // namespace Tarnwick::Game
