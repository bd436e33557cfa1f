/*
 * Keeps progress and target within 8 bits by limiting them as int before narrowing.
 */
#include "game/goals/GoalEvaluationState.h"

namespace Tarnwick::Game {

GoalEvaluationState::GoalEvaluationState(int currentValue, int targetValue)
    : _currentValue(ToValue(currentValue)), _targetValue(ToValue(targetValue))
{
}

GoalEvaluationState::GoalEvaluationState(int targetValue) : GoalEvaluationState(0, targetValue) {}

void GoalEvaluationState::AddProgress(int count)
{
    if (count <= 0) {
        return;
    }
    // Compared with the room left instead of adding first, which could overflow int for a huge
    // count: at 250 the room is 5, so adding 7 gives 255.
    const int room = MaxValue - _currentValue;
    _currentValue = count >= room ? static_cast<std::uint8_t>(MaxValue) : static_cast<std::uint8_t>(_currentValue + count);
}

std::uint8_t GoalEvaluationState::ToValue(int value)
{
    if (value < 0) {
        return 0;
    }
    return value > MaxValue ? static_cast<std::uint8_t>(MaxValue) : static_cast<std::uint8_t>(value);
}

} // namespace Tarnwick::Game
