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

    // "level 3: solved in 4 moves", or "level 3 (levels/Level03.json): <failure>"; a result of
    // no level (a stray solution) reads "solution (<its path>): <failure>".
    std::string Text() const;
};

} // namespace Tarnwick::Game
