#pragma once

#include "game/levelsource/LevelSolutionPlacement.h"

#include <cstdint>
#include <vector>

namespace Tarnwick::Game {

// What the solver found about a level from one state on.
struct LevelSolution {
    // Whether some line of play from the state wins. Meaningless when `budgetExceeded`.
    bool winnable = false;
    // The search stopped at its state budget before it could prove or refute the level.
    bool budgetExceeded = false;
    // A winning line (the shortest, when `countsComplete`), as a player makes it (taps from the tiles'
    // turns in that state). Empty when there is none.
    std::vector<LevelSolutionPlacement> line;
    // The distinct placements the state allows (placements that lead to the same state count
    // once), and how many of them still win.
    int firstPlacements = 0;
    int winningFirstPlacements = 0;
    // The placements of `line` (-1 when there is none) and the moves left after them.
    int fewestPlacements = -1;
    int movesToSpare = 0;
    // Of all the distinct lines of play to the level's end, the share that wins (0 to 1).
    // Only counted by a full search (see LevelSolver::Options::exhaustive), else 0.
    double winningLineShare = 0.0;
    // Whether the full search finished: without it, `fewestPlacements` and `line` come from the
    // first winning line found (not always the shortest) and `winningLineShare` is unknown.
    bool countsComplete = false;
    // Distinct states searched, and the time the search took.
    std::int64_t states = 0;
    double milliseconds = 0.0;
};

} // namespace Tarnwick::Game
