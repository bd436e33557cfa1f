/*
 * Counts matches by comparing the collection's match id with the last one kept in the state, which
 * is where the memory between evaluations lives.
 */
#include "game/goals/MatchGoal.h"

#include "game/goals/GoalEvaluableCollection.h"
#include "game/goals/GoalEvaluationResult.h"
#include "game/goals/GoalEvaluationState.h"

#include <utility>

namespace Tarnwick::Game {

MatchGoal::MatchGoal(Engine::Ref<Engine::Sprite> icon, int target) : Goal(std::move(icon), target) {}

GoalEvaluationResult MatchGoal::Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state)
{
    GoalEvaluationResult result;
    result.InitialValue = state.GetCurrentValue();
    // With progress 4, three evaluations in a row with a new id give 5, 5 and 5.
    if (state.GetMatchId() != sequence.MatchId) {
        state.SetMatchId(sequence.MatchId);
        state.AddProgress(1);
    }
    result.ResultValue = state.GetCurrentValue();
    return result;
}

} // namespace Tarnwick::Game
