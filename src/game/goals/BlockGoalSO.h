#pragma once

#include "game/goals/GoalSO.h"

namespace Tarnwick::Game {

// The authoring asset of block goals: collect a number of blocks of any colour.
class BlockGoalSO final : public GoalSO {
public:
    // A new BlockGoal with the target and this asset's icon.
    std::shared_ptr<Goal> CreateGoal(int target) const override;

    // Registers "BlockGoalSO" (GoalSO must be registered first).
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
