#include "game/turn/MatchEvaluation.h"

#include "game/goals/Goal.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Game {

MatchEvaluation::MatchEvaluation(std::span<const GoalEntryEvaluationResult> results, int count)
{
    if (count < 0 || static_cast<std::size_t>(count) > results.size()) {
        throw std::invalid_argument("MatchEvaluation: " + std::to_string(count) + " results asked for, the array holds " +
                                    std::to_string(results.size()));
    }
    for (int index = 0; index < count; ++index) {
        _collection.Add(results[static_cast<std::size_t>(index)]);
    }
}

bool MatchEvaluation::TryGetGoalEvaluationResult(const Goal& goal, GoalEntryEvaluationResult& goalEvaluation) const
{
    using Results = Framework::StackCollection<GoalEntryEvaluationResult>;
    // Reads each result in its slot rather than as a copy, so that only the one found is copied
    // with its positions; GetByRef changes nothing.
    Results& results = const_cast<Results&>(_collection);
    for (std::int32_t index = 0; index < Count(); ++index) {
        const GoalEntryEvaluationResult& result = Results::GetByRef(results, index);
        if (result.goal != nullptr && result.goal->IsCounterpartOf(goal)) {
            goalEvaluation = result;
            return true;
        }
    }
    goalEvaluation = GoalEntryEvaluationResult();
    return false;
}

} // namespace Tarnwick::Game
