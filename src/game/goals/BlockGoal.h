#pragma once

#include "game/goals/Goal.h"

namespace Tarnwick::Game {

// Counts every block a match removes.
class BlockGoal final : public Goal {
public:
    BlockGoal(Engine::Ref<Engine::Sprite> icon, int target);

    GoalEvaluationResult Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state) override;
};

} // namespace Tarnwick::Game
