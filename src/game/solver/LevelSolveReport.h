#pragma once

#include "game/solver/LevelSolution.h"
#include "game/solver/LevelSolver.h"
#include "game/solver/SolverLevel.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>

namespace Tarnwick::Game {

class LevelPrototypeSO;

// Solves a level of the content folder, for `tarnwick-cli level solve` and the content checks:
//   {"level", "source", "winnable" (null when the budget ran out), "budgetExceeded", "moves"
//    (one winning line in the --moves syntax, empty without one), "firstPlacements",
//    "winningFirstPlacements", "fewestPlacements", "movesToSpare", "winningLineShare",
//    "difficulty", "states", "milliseconds"}. Keys keep that order. The share and the difficulty
//    are null when the full search of every line did not finish within the budget.
class LevelSolveReport {
public:
    // The source at `path` (empty: the level loader's source for `level`), built as level number
    // `level` sees it. Throws Engine::ContentError for faulty content and std::invalid_argument
    // for a level that cannot be mounted.
    static nlohmann::ordered_json Solve(const std::filesystem::path& contentRoot, std::string_view path, int level,
                                        const LevelSolver::Options& options);

    // The solver's model of that level (same arguments and faults as Solve).
    static SolverLevel Model(const std::filesystem::path& contentRoot, std::string_view path, int level);

    static nlohmann::ordered_json Describe(int level, const std::string& source, const LevelSolution& solution,
                                           int moves);

    // A score from 0 (any line wins) to 100 (almost no line wins, with no moves to spare): half
    // from the share of lines that lose, three tenths from the share of first placements that
    // lose, one fifth from how few of the moves are left over.
    static double Difficulty(const LevelSolution& solution, int moves);

    // "SPOT:TAPS:COLUMN,ROW;..." as `level play --moves` reads it.
    static std::string MovesText(const LevelSolution& solution);
};

} // namespace Tarnwick::Game
