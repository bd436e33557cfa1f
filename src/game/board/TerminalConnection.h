#pragma once

#include <cstdint>

namespace Tarnwick::Game {

// The axis along which a terminal links to its partner: top edge to bottom edge (along world z)
// or left edge to right edge (along world x).
enum class TerminalConnection : std::int32_t {
    TopToBottom = 0,
    LeftToRight = 1,
};

} // namespace Tarnwick::Game
