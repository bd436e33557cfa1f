#pragma once

namespace Tarnwick::Game {

// The bounds of a level that content (or a designer's argument) can ask for. They are far beyond
// what a phone screen shows and small enough that no level can make the game allocate more than
// a few megabytes: a board text, a level source and the mounting all refuse anything larger.
struct LevelLimits {
    // Rows and columns of a board.
    static constexpr int MaxBoardSide = 64;
    // Spots of the hand below the board.
    static constexpr int MinHandSpots = 1;
    static constexpr int MaxHandSpots = 8;
    // Moves of a level, and tiles of its hand sequence.
    static constexpr int MaxMoves = 4096;
};

} // namespace Tarnwick::Game
