#pragma once

#include "game/goals/GoalEntryEvaluationResult.h"
#include "game/goals/GoalEvaluationState.h"
#include "game/goals/Level.h"

#include <memory>

namespace Tarnwick::Game {

class GoalEvaluableCollection;

// One goal of a level in play with its progress.
class Level::GoalEntry {
public:
    GoalEntry() = default;
    GoalEntry(std::shared_ptr<Game::Goal> goal, GoalEvaluationState state);

    // Evaluates the goal while its progress is below its target and keeps the new progress; a goal
    // already met is not evaluated and reports its progress unchanged. An entry without a goal
    // reports no change.
    GoalEntryEvaluationResult Evaluate(const GoalEvaluableCollection& evaluable);

    std::shared_ptr<Game::Goal> Goal;
    GoalEvaluationState GoalState;

private:
    GoalEntryEvaluationResult Unchanged() const;
};

} // namespace Tarnwick::Game

// The collection of entries, which needs the entry complete.
#include "game/goals/Level.GoalCollection.h"
