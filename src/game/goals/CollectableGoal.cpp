/*
 * Counts collectables of one kind towards a goal, by giving the shared counting evaluation a
 * function that says how much each container is worth.
 */
#include "game/goals/CollectableGoal.h"

#include "game/board/CollectableSO.h"
#include "game/goals/CountingGoalEvaluation.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Tarnwick::Game {

CollectableGoal::CollectableGoal(Engine::Ref<CollectableSO> collectableTarget, Engine::Ref<Engine::Sprite> icon,
                                 int target)
    : Goal(std::move(icon), target), _collectableTarget(std::move(collectableTarget))
{
}

GoalEvaluationResult CollectableGoal::Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state)
{
    // Each collectable of the goal's kind counts, also when one container holds several; a goal
    // without a kind counts nothing.
    return CountingGoalEvaluation::Evaluate<ICollectableContainer>(
        sequence, state, &MatchCollection::GetCollectableLayer, [this](const ICollectableContainer& container) {
            // With target A, a container holding A, B and A counts 2, and one holding only B
            // counts 0.
            const std::vector<Engine::Ref<CollectableSO>>& kinds = container.GetCollectables();
            return _collectableTarget.IsNone() ? 0
                                               : static_cast<int>(std::count(kinds.begin(), kinds.end(), _collectableTarget));
        });
}

// Two collectable goals share a key when their targets are equal; icon and target number play no
// part. The cast is unchecked, so `other` must be a CollectableGoal.
bool CollectableGoal::HasSameKeyAs(const Goal& other) const
{
    return static_cast<const CollectableGoal&>(other)._collectableTarget == _collectableTarget;
}

} // namespace Tarnwick::Game
