#pragma once

#include "game/solver/SolverLevel.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game::Testing {

// A solver level written as text, for small fixtures. Rows top first; per cell: '.' a spot,
// 'A'..'Z' (but 'T') a spot with a pre-placed block of colour 1..26, 'T' a terminal (every two
// terminals in one row join), '|' a terminal joining the others of its column, ' ' nothing.
// Tiles are given by their blocks' offsets in orientation 0 (turned a quarter at a time for the
// others, each tap moving an offset (x, y) to (y, -x)), all of colour 1.
inline SolverLevel LevelOfText(const std::vector<std::string>& rows)
{
    SolverLevel level;
    level.rows = static_cast<int>(rows.size());
    level.columns = static_cast<int>(rows.front().size());
    level.colorNames.assign(27, "color");
    level.spots.assign(static_cast<std::size_t>(level.Cells()), 0);
    level.board.blocks.assign(static_cast<std::size_t>(level.Cells()), SolverLevel::NoColor);
    level.terminalAt.assign(static_cast<std::size_t>(level.Cells()), -1);
    std::vector<char> kinds;
    for (int row = 0; row < level.rows; ++row) {
        const std::string& text = rows[static_cast<std::size_t>(level.rows - 1 - row)];
        for (int column = 0; column < level.columns; ++column) {
            const char c = text[static_cast<std::size_t>(column)];
            const int cell = column + row * level.columns;
            if (c == 'T' || c == '|') {
                level.terminalAt[static_cast<std::size_t>(cell)] = static_cast<int>(level.terminalCells.size());
                level.terminalCells.push_back(cell);
                kinds.push_back(c);
            } else if (c == '.' || (c >= 'A' && c <= 'Z')) {
                level.spots[static_cast<std::size_t>(cell)] = 1;
                if (c != '.') {
                    level.board.blocks[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(c - 'A' + 1);
                }
            }
        }
    }
    const std::size_t count = level.terminalCells.size();
    level.compatible.assign(count * count, 0);
    for (std::size_t a = 0; a < count; ++a) {
        for (std::size_t b = 0; b < count; ++b) {
            const int ca = level.terminalCells[a];
            const int cb = level.terminalCells[b];
            const bool sameRow = ca / level.columns == cb / level.columns;
            const bool sameColumn = ca % level.columns == cb % level.columns;
            const bool joins = kinds[a] == kinds[b] && (kinds[a] == 'T' ? sameRow : sameColumn);
            level.compatible[a * count + b] = a != b && joins ? 1 : 0;
        }
    }
    return level;
}

// A tile of colour `color` whose blocks sit at `offsets` (anchor first) in orientation 0.
inline SolverLevel::Tile TileOf(std::vector<std::pair<int, int>> offsets, int orientation = 0, std::uint8_t color = 1)
{
    SolverLevel::Tile tile;
    tile.orientation = orientation;
    for (int turn = 0; turn < SolverLevel::Orientations; ++turn) {
        for (const auto& [x, y] : offsets) {
            tile.shapes[static_cast<std::size_t>(turn)].push_back(SolverLevel::Block{x, y, color, SolverLevel::NoDrop});
        }
        for (auto& offset : offsets) {
            offset = {offset.second, -offset.first};
        }
    }
    return tile;
}

inline void Finish(SolverLevel& level, std::vector<SolverLevel::Tile> tiles, int handSpots, int moves,
                   std::vector<SolverLevel::Goal> goals)
{
    level.tiles = std::move(tiles);
    level.handSpots = handSpots;
    level.moves = moves;
    level.goals = std::move(goals);
    level.AssignLikeness();
}

} // namespace Tarnwick::Game::Testing
