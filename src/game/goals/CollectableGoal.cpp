/*
 * Counts through the shared evaluation over the collectable layer, where the test is asked once
 * per container and so adds at most one for each.
 */
#include "game/goals/CollectableGoal.h"

#include "game/board/CollectableSO.h"
#include "game/goals/CountingGoalEvaluation.h"

#include <utility>

namespace Tarnwick::Game {

CollectableGoal::CollectableGoal(Engine::Ref<CollectableSO> collectableTarget, Engine::Ref<Engine::Sprite> icon,
                                 int target)
    : Goal(std::move(icon), target), _collectableTarget(std::move(collectableTarget))
{
}

GoalEvaluationResult CollectableGoal::Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state)
{
    // Contains never matches a none kind, so a goal without one counts nothing.
    return CountingGoalEvaluation::Evaluate<ICollectableContainer>(
        sequence, state, &MatchCollection::GetCollectableLayer,
        [this](const ICollectableContainer& container) { return container.Contains(_collectableTarget); });
}

// The cast is unchecked, so the caller must already know that other is a CollectableGoal; calling
// this with another kind of goal is undefined behaviour.
bool CollectableGoal::HasSameKeyAs(const Goal& other) const
{
    return static_cast<const CollectableGoal&>(other)._collectableTarget == _collectableTarget;
}

} // namespace Tarnwick::Game
