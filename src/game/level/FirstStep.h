#pragma once

#include <cstdint>

namespace Tarnwick::Game {

// The first step a level teaches the first time a player meets it: dragging a hand tile onto the
// board, tapping a tile to turn it, or one line about a kind of goal. A level names its own
// (LevelPrototypeSO), so the steps stay with their levels when the levels are reordered.
enum class FirstStep : std::int32_t {
    NONE = 0,
    DRAG = 1,
    TURN = 2,
    COLLECTABLE_GOAL = 3,
    BLOCK_GOAL = 4,
};

// The bit that remembers a step as seen (Framework::LevelService::DidFirstStep): DRAG is bit 0,
// the bit an older game set when its tutorial was done. -1 for NONE and unnamed values.
constexpr int FirstStepBit(FirstStep step)
{
    const auto value = static_cast<std::int32_t>(step);
    return value >= static_cast<std::int32_t>(FirstStep::DRAG) &&
                   value <= static_cast<std::int32_t>(FirstStep::BLOCK_GOAL)
               ? value - 1
               : -1;
}

} // namespace Tarnwick::Game
