#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace Tarnwick::Game {

class GoalEvaluableCollection;
class GoalEvaluationState;
struct GoalEvaluationResult;

// One goal of a level in play: a target count and what counts towards it. Goals are plain objects
// made by their authoring assets (GoalSO) when a level is created; every creation makes a new,
// independent goal, and copies made from the same goal set are told apart by class and key,
// never by identity.
class Goal {
public:
    virtual ~Goal() = default;

    const Engine::Ref<Engine::Sprite>& GetIcon() const { return _icon; }
    int GetTarget() const { return _target; }

    // Advances the state by what the evaluables removed and returns the progress before and
    // after, with the world positions of the counted items.
    virtual GoalEvaluationResult Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state) = 0;

protected:
    Goal(Engine::Ref<Engine::Sprite> icon, int target) : _icon(std::move(icon)), _target(target) {}

    void SetTarget(int target) { _target = target; }

private:
    Engine::Ref<Engine::Sprite> _icon;
    int _target = 0;
};

} // namespace Tarnwick::Game
