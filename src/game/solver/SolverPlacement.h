#pragma once

namespace Tarnwick::Game {

// One placement as the solver makes it: the tile in hand spot `spot`, turned to `orientation`,
// with its anchor block on cell `anchor`.
struct SolverPlacement {
    int spot = 0;
    int orientation = 0;
    int anchor = 0;
};

} // namespace Tarnwick::Game
