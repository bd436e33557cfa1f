/*
 * Runs one goal against an evaluation and keeps the progress it reports. An entry whose goal is
 * missing or already met answers from its stored state without calling the goal.
 */
#include "game/goals/Level.GoalEntry.h"

#include "game/goals/Goal.h"
#include "game/goals/GoalEvaluableCollection.h"

#include <utility>

namespace Tarnwick::Game {

Level::GoalEntry::GoalEntry(std::shared_ptr<Game::Goal> goal, GoalEvaluationState state)
    : Goal(std::move(goal)), GoalState(state)
{
}

GoalEntryEvaluationResult Level::GoalEntry::Evaluate(const GoalEvaluableCollection& evaluable)
{
    // Compared with the goal's own target: the 8-bit target value stands for it only up to 255.
    if (Goal == nullptr || GoalState.GetCurrentValue() >= Goal->GetTarget()) {
        return Unchanged();
    }
    GoalEvaluationResult result = Goal->Evaluate(evaluable, GoalState);
    // A goal may already have advanced GoalState, as MatchGoal does; this then stores the same
    // number again.
    GoalState.SetCurrentValue(result.ResultValue);
    const bool changed = result.ResultValue != result.InitialValue;
    // `changed` was worked out beforehand because `result` is moved from here.
    return GoalEntryEvaluationResult{Goal, std::move(result), changed};
}

GoalEntryEvaluationResult Level::GoalEntry::Unchanged() const
{
    const std::uint8_t current = GoalState.GetCurrentValue();
    return GoalEntryEvaluationResult{Goal, GoalEvaluationResult{current, current, {}}, false};
}

} // namespace Tarnwick::Game
