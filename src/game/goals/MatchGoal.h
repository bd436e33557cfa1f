#pragma once

#include "game/goals/Goal.h"

namespace Tarnwick::Game {

// Counts matches: one for each match id it has not seen last. A match is evaluated once per
// animation stage, every stage with the match's id, so each match counts once.
class MatchGoal final : public Goal {
public:
    MatchGoal(Engine::Ref<Engine::Sprite> icon, int target);

    GoalEvaluationResult Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state) override;
};

} // namespace Tarnwick::Game
