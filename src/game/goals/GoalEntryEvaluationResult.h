#pragma once

#include "game/goals/GoalEvaluationResult.h"

#include <memory>

namespace Tarnwick::Game {

class Goal;

// The result of evaluating one goal of a level: the goal, what the evaluation did to it, and
// whether its progress changed. The empty record has no goal, zero values and no positions.
struct GoalEntryEvaluationResult {
    std::shared_ptr<Goal> goal;
    GoalEvaluationResult goalEvaluation;
    bool changed = false;
};

} // namespace Tarnwick::Game
