#pragma once

#include "game/level/LevelLimits.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One move of a level's known solution, as a player makes it: tap the tile in hand spot
// `handSpot` (0 is the leftmost spot) `taps` times, each tap a quarter turn, then drag it so that
// its anchor lands on board cell (`column`, `row`). The anchor is the tile's own origin, the
// block its template stands on at (0, 0, 0); turning the tile keeps that block where it is.
// Cells count as the board text reads them: column 0 is the text's first entry of a row, row 0
// its last (bottom) row.
struct LevelSolutionPlacement {
    int handSpot = 0;
    int taps = 0;
    int column = 0;
    int row = 0;

    bool operator==(const LevelSolutionPlacement&) const = default;

    // "hand spot 0, 1 tap, cell (2, 3)".
    std::string Describe() const;

    // Quarter turns that bring a tile back to where it started.
    static constexpr int TurnsPerRound = 4;
    // The most placements a line of play holds: the most moves a level has.
    static constexpr std::size_t MaxPlacements = static_cast<std::size_t>(LevelLimits::MaxMoves);

    // Reads a line of play written "SPOT:TAPS:COLUMN,ROW;SPOT:TAPS:COLUMN,ROW;..." (whole
    // numbers; spaces around entries and a trailing ";" allowed). The taps are kept modulo
    // TurnsPerRound (5 taps turn a tile as 1 does). Throws std::invalid_argument naming the entry
    // (1-based) and what is wrong with it: a missing part, a part that is not a whole number, a
    // negative hand spot or number of taps, a hand spot past the last a hand has, or more than
    // MaxPlacements placements. An empty text is no placements.
    static std::vector<LevelSolutionPlacement> ParseList(std::string_view text);

    // Registers the record "LevelSolutionPlacement" with its fields "handSpot", "taps", "column"
    // and "row".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
