#pragma once

#include "game/goals/GoalEvaluable.h"

#include <memory>

namespace Tarnwick::Game {

class MatchCollection;

// What one match stage took off the board: its layers of blocks, terminals and collectable
// containers, the board's size, empty where nothing was removed.
class CollectionGoalEvaluable final : public GoalEvaluable {
public:
    // Throws std::invalid_argument for a none collection.
    explicit CollectionGoalEvaluable(std::shared_ptr<const MatchCollection> matchCollection);

    const MatchCollection& GetMatchCollection() const { return *_matchCollection; }

private:
    std::shared_ptr<const MatchCollection> _matchCollection;
};

} // namespace Tarnwick::Game
