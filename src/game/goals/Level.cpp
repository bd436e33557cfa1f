#include "game/goals/Level.h"

#include "engine/time/Time.h"
#include "game/goals/Goal.h"

#include <stdexcept>
#include <utility>

namespace Tarnwick::Game {

Level::Level(std::int32_t movements) : _goals(std::make_unique<GoalCollection>()), _movements(movements) {}

Level::~Level() = default;

void Level::AddGoal(std::shared_ptr<Goal> goal)
{
    if (goal == nullptr) {
        throw std::invalid_argument("Level::AddGoal: the goal is none");
    }
    // The target is kept in 8 bits: a target above 255 is stored as 255 (and one below 0 as 0)
    // rather than wrapping round to a smaller number.
    const GoalEvaluationState state(goal->GetTarget());
    _goals->Add(GoalEntry(std::move(goal), state));
}

int Level::GoalsCount() const
{
    return _goals->Count();
}

Level::GoalEntry& Level::GetGoal(int index)
{
    return GoalCollection::GetByRef(*_goals, index);
}

const Level::GoalEntry& Level::GetGoal(int index) const
{
    return GoalCollection::GetByRef(*_goals, index);
}

bool Level::IsCompleted()
{
    if (_isCompleted) {
        return true;
    }
    if (!AllGoalsMet()) {
        return false;
    }
    _completeFrame = Engine::Time::Current().GetFrameCount();
    _isCompleted = true;
    return true;
}

bool Level::AllGoalsMet() const
{
    for (int index = GoalsCount() - 1; index >= 0; --index) {
        if (!GetGoal(index).GoalState.IsCompleted()) {
            return false;
        }
    }
    return true;
}

} // namespace Tarnwick::Game
