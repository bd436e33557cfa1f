#pragma once

#include <cstdint>

namespace Tarnwick::Game {

// How a spot shows itself while a tile is held: normal, highlighted, or inactive (no block of the
// held tile can land there).
enum class BoardSpotHighlightState : std::int32_t {
    NORMAL = 0,
    HIGHLIGHT = 1,
    INACTIVE = 2,
};

} // namespace Tarnwick::Game
