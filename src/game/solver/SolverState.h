#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Game {

// Where a level stands between two placements, in the solver's compact terms (see SolverLevel).
struct SolverState {
    enum class Outcome : std::uint8_t { Playing, Completed, OutOfMoves, NoTileFits, HandEmpty };

    std::vector<std::uint8_t> blocks;        // per cell: the colour of its block, 0 for none
    std::vector<std::uint8_t> collectables;  // per cell and kind: how many lie there
    std::vector<std::int16_t> hand;          // per hand spot: the tile there, -1 for none
    std::vector<std::int8_t> orientations;   // per hand spot: how the tile there is turned
    std::vector<std::int8_t> freeSpots;      // free hand spots; the next tile is dealt to the last
    std::int16_t nextTile = 0;               // the first tile not yet dealt
    std::vector<std::uint8_t> goals;         // per goal: its progress (stops at 255)
    std::int32_t movesLeft = 0;
    Outcome outcome = Outcome::Playing;

    // The most hand spots a state keeps apart in its key (levels have at most 8).
    static constexpr std::size_t MaxHandSpots = 16;

    int HandCount() const;

    // Appends what tells this state apart for the rest of the play: everything but the turns of
    // the hand tiles (tapping is free), which spot holds which tile and goal progress beyond its
    // target; tiles count by likeness.
    void AppendKey(std::string& key, const std::vector<int>& likeness, const std::vector<int>& targets) const;
};

} // namespace Tarnwick::Game
