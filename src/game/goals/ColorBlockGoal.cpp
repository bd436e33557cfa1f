/*
 * Counts through the shared evaluation over the block layer, comparing each block's colour
 * reference with the goal's.
 */
#include "game/goals/ColorBlockGoal.h"

#include "game/board/ColorPrototypeSO.h"
#include "game/goals/CountingGoalEvaluation.h"

#include <utility>

namespace Tarnwick::Game {

ColorBlockGoal::ColorBlockGoal(Engine::Ref<ColorPrototypeSO> color, Engine::Ref<Engine::Sprite> icon, int target)
    : Goal(std::move(icon), target), _color(std::move(color))
{
}

GoalEvaluationResult ColorBlockGoal::Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state)
{
    // Without this check, a block with no colour could compare equal to a goal with none and be
    // counted.
    const bool hasColor = !_color.IsNone();
    return CountingGoalEvaluation::Evaluate<IBlock>(
        sequence, state, &MatchCollection::GetBlockLayer,
        [this, hasColor](const IBlock& block) { return hasColor && block.GetColor() == _color; });
}

// The unchecked cast requires other to be a ColorBlockGoal.
bool ColorBlockGoal::HasSameKeyAs(const Goal& other) const
{
    return static_cast<const ColorBlockGoal&>(other)._color == _color;
}

} // namespace Tarnwick::Game
