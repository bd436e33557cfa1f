#pragma once

#include <string>

namespace Tarnwick::Game {

// What replaying one level's known solution came to.
struct LevelSolveResult {
    // 1-based; 0 for a solution that belongs to no level of the loader.
    int level = 0;
    // The level source's content path.
    std::string source;
    bool solved = false;
    // Placements made until the level was completed (when solved).
    int moves = 0;
    // Why it was not solved (when not).
    std::string failure;
    // What the solver found, when it was asked: "proven winnable in 3 placements (difficulty
    // 12.5, 4 of 5 first placements win, 41 states, 0.8 ms)"; empty when it was not asked.
    std::string proof;

    // "level 3: solved in 4 moves" (then "; " and the proof, when there is one), or "level 3 (levels/Level03.json): <failure>"; a result of
    // no level (a stray solution) reads "solution (<its path>): <failure>".
    std::string Text() const;
};

} // namespace Tarnwick::Game
