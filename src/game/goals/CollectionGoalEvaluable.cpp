/*
 * Shares ownership of the match collection and rejects null on construction, which lets
 * GetMatchCollection dereference the pointer without a check.
 */
#include "game/goals/CollectionGoalEvaluable.h"

#include "game/match/MatchCollection.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Game {

CollectionGoalEvaluable::CollectionGoalEvaluable(std::shared_ptr<const MatchCollection> matchCollection)
    : _matchCollection(std::move(matchCollection))
{
    if (_matchCollection == nullptr) {
        throw std::invalid_argument("CollectionGoalEvaluable needs a match collection, not none");
    }
}

} // namespace Tarnwick::Game
