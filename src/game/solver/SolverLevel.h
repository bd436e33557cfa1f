#pragma once

#include "game/solver/SolverState.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Tarnwick::Game {

// A level reduced to what its rules read, for searching lines of play quickly: the board's
// spots and terminals, the tiles in dealing order with their shapes in every orientation, the
// goals, the hand's spots and the moves. Colours and collectable kinds are small numbers; the
// asset paths they stand for are kept for reports.
//
// Cells are numbered column + row × columns, as the board's layers number them.
class SolverLevel {
public:
    static constexpr int Orientations = 4;
    // No block. Every other number is a colour the level uses; a block without a colour asset has
    // a number of its own, as it still keeps other colours away.
    static constexpr std::uint8_t NoColor = 0;
    static constexpr std::int8_t NoDrop = -1;

    // One block of a tile in one orientation: its offset from the tile's anchor block in cells,
    // its colour and the kind of collectable it carries (NoDrop for none).
    struct Block {
        int dx = 0;
        int dy = 0;
        std::uint8_t color = NoColor;
        std::int8_t drop = NoDrop;
    };

    struct Tile {
        // The blocks per orientation, indexed by the orientation's value; the anchor is {0, 0}.
        std::array<std::vector<Block>, Orientations> shapes;
        int orientation = 0;  // the orientation it is dealt in
        // Tiles of one class are alike in every orientation (shape, colours, drops), so a state
        // need not tell them apart.
        int likeness = 0;
        // The orientations whose shapes differ (a turn that gives the same cells, colours and
        // drops as an earlier one, only anchored elsewhere, is left out).
        std::vector<int> distinctOrientations;
        std::string name;
    };

    struct Goal {
        enum class Kind : std::uint8_t { Blocks, ColorBlocks, Collectables, Matches };
        Kind kind = Kind::Matches;
        int filter = -1;  // the colour or collectable kind counted; -1 counts nothing
        int target = 0;
    };

    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> spots;     // 1 where the board has a spot
    std::vector<int> terminalCells;      // the cell of each terminal, in cell order
    std::vector<int> terminalAt;         // per cell: the terminal's index there, or -1
    std::vector<std::uint8_t> compatible;  // terminals × terminals: 1 where a match may join them
    std::vector<Tile> tiles;             // in dealing order
    std::vector<Goal> goals;
    int handSpots = 0;
    // The hand is dealt again once it holds this many tiles or fewer.
    int minHandToRefill = 0;
    int moves = 0;
    int collectableKinds = 0;
    std::vector<std::string> colorNames;        // index = colour number; 0 is none
    std::vector<std::string> collectableNames;  // index = kind
    // The board as mounted: pre-placed blocks and collectables; the hand not yet dealt.
    SolverState board;

    int Cells() const { return columns * rows; }
    bool IsInside(int column, int row) const { return column >= 0 && column < columns && row >= 0 && row < rows; }
    bool Compatible(int terminal, int other) const
    {
        return compatible[static_cast<std::size_t>(terminal * static_cast<int>(terminalCells.size()) + other)] != 0;
    }

    // Groups alike tiles (see Tile::likeness) and finds each tile's distinct orientations.
    void AssignLikeness();
    // The opening state: the board as mounted with the first hand dealt.
    SolverState InitialState() const;
    // Deals the next tiles to the free hand spots, the last freed spot first, as the hand does.
    void Deal(SolverState& state) const;
};

} // namespace Tarnwick::Game
