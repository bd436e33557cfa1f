#pragma once

#include "game/goals/GoalSO.h"

namespace Tarnwick::Game {

// The authoring asset of match goals: make a number of matches.
class MatchGoalSO final : public GoalSO {
public:
    // A new MatchGoal with the target and this asset's icon.
    std::shared_ptr<Goal> CreateGoal(int target) const override;

    // Registers "MatchGoalSO" (GoalSO must be registered first).
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
