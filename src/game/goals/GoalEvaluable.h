#pragma once

namespace Tarnwick::Game {

// Something goals are evaluated against. Each goal picks out the kinds it counts and skips the
// others.
class GoalEvaluable {
public:
    virtual ~GoalEvaluable() = default;

protected:
    GoalEvaluable() = default;
    GoalEvaluable(const GoalEvaluable&) = default;
    GoalEvaluable& operator=(const GoalEvaluable&) = default;
};

} // namespace Tarnwick::Game
