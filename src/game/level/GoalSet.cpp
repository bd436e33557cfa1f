/*
 * Builds a goal by handing the authored target to the referenced asset, and describes the authored
 * pair to the registry.
 */
#include "game/level/GoalSet.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/goals/Goal.h"

namespace Tarnwick::Game {

std::shared_ptr<Goal> GoalSet::CreateGoal() const
{
    const GoalSO* prototype = GoalPrototype.Get();
    // Callers must be ready for null.
    return prototype != nullptr ? prototype->CreateGoal(target) : nullptr;
}

void GoalSet::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<GoalSet>("GoalSet")
        .Field("GoalPrototype", &GoalSet::GoalPrototype)
        .Field("target", &GoalSet::target);
}

} // namespace Tarnwick::Game
