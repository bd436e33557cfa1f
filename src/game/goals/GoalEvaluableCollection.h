#pragma once

#include "game/goals/GoalEvaluable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Tarnwick::Game {

// The input of one evaluation: the id of the match it belongs to and what it is evaluated
// against, in the order added.
class GoalEvaluableCollection {
public:
    static constexpr int InitialCapacity = 13;

    explicit GoalEvaluableCollection(std::int32_t matchId);

    // The id of the match being evaluated (the frame of its drop).
    std::int32_t MatchId;

    int Count() const { return static_cast<int>(_list.size()); }
    // Throws std::out_of_range unless 0 <= index < Count.
    const GoalEvaluable& operator[](int index) const;
    // Throws std::invalid_argument for a none evaluable.
    void Add(std::shared_ptr<const GoalEvaluable> evaluable);

private:
    std::vector<std::shared_ptr<const GoalEvaluable>> _list;
};

} // namespace Tarnwick::Game
