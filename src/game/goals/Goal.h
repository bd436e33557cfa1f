#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <typeinfo>
#include <utility>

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

    // Whether `other` is a copy of this goal made from the same kind of goal set: of exactly the
    // same class and with the same key (a colour, a collectable kind), whatever its target. This is
    // how a goal shown on screen finds the result of the level's own goal.
    bool IsCounterpartOf(const Goal& other) const
    {
        const Goal& self = *this;
        return typeid(self) == typeid(other) && HasSameKeyAs(other);
    }

protected:
    Goal(Engine::Ref<Engine::Sprite> icon, int target) : _icon(std::move(icon)), _target(target) {}

    // The key test of IsCounterpartOf, called only with a goal of this goal's own class. Goals
    // without a key have none to differ in.
    virtual bool HasSameKeyAs(const Goal&) const { return true; }

    void SetTarget(int target) { _target = target; }

private:
    Engine::Ref<Engine::Sprite> _icon;
    int _target = 0;
};

} // namespace Tarnwick::Game
