#pragma once

#include <cstdint>

namespace Tarnwick::Game {

// The progress of one goal of a level in play: how far it has come, where it is going, and the
// last match a match goal counted. Progress and target are 8-bit: values given outside 0..255
// are stored as the nearest end, and progress stops at 255 instead of wrapping round to a small
// number (which would report a plainly wrong count).
class GoalEvaluationState {
public:
    static constexpr int MaxValue = 255;

    GoalEvaluationState() = default;
    GoalEvaluationState(int currentValue, int targetValue);
    explicit GoalEvaluationState(int targetValue);

    std::int32_t GetMatchId() const { return _matchId; }
    void SetMatchId(std::int32_t matchId) { _matchId = matchId; }
    std::uint8_t GetCurrentValue() const { return _currentValue; }
    void SetCurrentValue(std::uint8_t value) { _currentValue = value; }
    std::uint8_t GetTargetValue() const { return _targetValue; }
    void SetTargetValue(std::uint8_t value) { _targetValue = value; }

    bool IsCompleted() const { return _currentValue >= _targetValue; }

    // Adds a count to the progress, stopping at 255; a count below 1 adds nothing, since progress
    // only grows.
    void AddProgress(int count);

    // The 8-bit value that stands for `value`: itself within 0..255, otherwise the nearest end.
    static std::uint8_t ToValue(int value);

private:
    std::int32_t _matchId = 0;
    std::uint8_t _currentValue = 0;
    std::uint8_t _targetValue = 0;
};

} // namespace Tarnwick::Game
