#pragma once

#include "game/level/BoardGridPrototypeCell.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A level's board: its size and one cell key per board cell, indexed by flattened index
// (column + row × columns; row 0 is the bottom row of the board).
struct BoardGridPrototype {
    int rows = 0;
    int columns = 0;
    std::vector<BoardGridPrototypeCell> keys;

    BoardGridPrototype() = default;
    BoardGridPrototype(int rowCount, int columnCount, std::vector<BoardGridPrototypeCell> cells)
        : rows(rowCount), columns(columnCount), keys(std::move(cells))
    {
    }

    int Size() const { return rows * columns; }

    bool operator==(const BoardGridPrototype&) const = default;

    // Registers the record "BoardGridPrototype" with its fields "rows", "columns" and "keys".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
