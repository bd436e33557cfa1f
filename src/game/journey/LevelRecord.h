#pragma once

namespace Tarnwick::Game {

// The best a player has done on one level: the most stars earned and the fewest moves used in a
// win. No stars means the level has not been won.
struct LevelRecord {
    int stars = 0;
    int movesUsed = 0;

    bool IsWon() const { return stars > 0; }
    // This record with `win` taken in: the more stars, the fewer moves.
    LevelRecord With(const LevelRecord& win) const;

    bool operator==(const LevelRecord&) const = default;
};

} // namespace Tarnwick::Game
