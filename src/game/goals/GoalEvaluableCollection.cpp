/*
 * Holds what one evaluation is measured against, sharing ownership of each evaluable and lending
 * it out by reference. A none evaluable is refused on entry, so an indexed read can dereference
 * without a null test.
 */
#include "game/goals/GoalEvaluableCollection.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Game {

GoalEvaluableCollection::GoalEvaluableCollection(std::int32_t matchId) : MatchId(matchId)
{
    _list.reserve(InitialCapacity);
}

const GoalEvaluable& GoalEvaluableCollection::operator[](int index) const
{
    // Tested before the cast below, which would turn -1 into a huge index.
    if (index < 0 || index >= Count()) {
        throw std::out_of_range("GoalEvaluableCollection: no evaluable at index " + std::to_string(index) +
                                ", the collection holds " + std::to_string(Count()));
    }
    return *_list[static_cast<std::size_t>(index)];
}

void GoalEvaluableCollection::Add(std::shared_ptr<const GoalEvaluable> evaluable)
{
    if (evaluable == nullptr) {
        throw std::invalid_argument("GoalEvaluableCollection::Add: the evaluable is none");
    }
    _list.push_back(std::move(evaluable));
}

} // namespace Tarnwick::Game
