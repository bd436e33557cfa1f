#pragma once

#include "framework/collections/StackCollection.h"
#include "game/goals/GoalEntryEvaluationResult.h"

#include <cstdint>
#include <span>

namespace Tarnwick::Game {

class Goal;

// What one match stage did to a level's goals: one result per goal whose progress changed. A
// value that travels inside its event; up to 16 results are kept inline.
class MatchEvaluation {
public:
    MatchEvaluation() = default;
    // The first `count` results of the array, in array order. Throws std::invalid_argument unless
    // 0 <= count <= the array's length, and std::out_of_range for more than 32 results.
    MatchEvaluation(std::span<const GoalEntryEvaluationResult> results, int count);

    std::int32_t Count() const { return _collection.Count(); }
    // A copy of the result at the index. Throws std::out_of_range unless 0 <= index < Count.
    GoalEntryEvaluationResult operator[](std::int32_t index) const { return _collection.Get(index); }

    // The first result whose goal is a counterpart of `goal` (same class, and the same colour or
    // collectable kind: see Goal::IsCounterpartOf), since the goals on screen are separate copies
    // of the level's. False and the empty record when there is none.
    bool TryGetGoalEvaluationResult(const Goal& goal, GoalEntryEvaluationResult& goalEvaluation) const;

private:
    Framework::StackCollection<GoalEntryEvaluationResult> _collection;
};

} // namespace Tarnwick::Game
