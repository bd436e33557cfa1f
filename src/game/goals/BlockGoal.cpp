/*
 * Hands the shared counting evaluation the block layer and a test that accepts any block, so
 * colour plays no part and empty cells add nothing.
 */
#include "game/goals/BlockGoal.h"

#include "game/goals/CountingGoalEvaluation.h"

#include <utility>

namespace Tarnwick::Game {

BlockGoal::BlockGoal(Engine::Ref<Engine::Sprite> icon, int target) : Goal(std::move(icon), target) {}

GoalEvaluationResult BlockGoal::Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state)
{
    return CountingGoalEvaluation::Evaluate<IBlock>(sequence, state, &MatchCollection::GetBlockLayer,
                                                    [](const IBlock&) { return true; });
}

} // namespace Tarnwick::Game
