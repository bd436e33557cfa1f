#pragma once

#include "engine/core/Ref.h"
#include "game/goals/Goal.h"

namespace Tarnwick::Game {

class ColorPrototypeSO;

// Counts every removed block of one colour (the same colour asset). A goal without a colour
// counts nothing.
class ColorBlockGoal final : public Goal {
public:
    ColorBlockGoal(Engine::Ref<ColorPrototypeSO> color, Engine::Ref<Engine::Sprite> icon, int target);

    const Engine::Ref<ColorPrototypeSO>& GetColorTarget() const { return _color; }

    GoalEvaluationResult Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state) override;

protected:
    // The same colour.
    bool HasSameKeyAs(const Goal& other) const override;

private:
    Engine::Ref<ColorPrototypeSO> _color;
};

} // namespace Tarnwick::Game
