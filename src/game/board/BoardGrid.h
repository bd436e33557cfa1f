/*
 * Stores a board layer's cells in a Grid<T> and answers the layer interface from it. Lookups go
 * straight to the grid, the position lists are written into arrays the caller supplies, and both
 * ways of writing a cell also raise a change count that readers can compare.
 */
#pragma once

#include "framework/grid/GridT.h"
#include "game/board/IBoardGrid.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Game {

using Framework::GridPosition;
using Framework::GridCross;
using Framework::GridValue;
using Framework::Grid;

// The board layer: an IBoardGrid over a Grid<T> of the board's size.
template <class T>
class BoardGrid final : public IBoardGrid<T> {
public:
    using Value = GridValue<T>;

    // Throws std::invalid_argument unless columns > 0 and rows >= 0.
    BoardGrid(int columns, int rows) : _grid(columns, rows) {}

    int Size() const override { return _grid.Size(); }
    int Columns() const override { return _grid.Columns(); }
    int Rows() const override { return _grid.Rows(); }

    // Fills the array from the front in index order and returns how many entries it wrote; those
    // after them keep their old contents. With content in cells 1 and 4 it writes those two
    // positions and returns 2.
    int GetAllOccupiedPositions(std::span<GridPosition> occupiedTileArray) const override
    {
        RequireRoom(occupiedTileArray, "GetAllOccupiedPositions");
        std::size_t count = 0;
        for (int index = 0; index < _grid.Size(); ++index) {
            if (_grid.GetContent(index).HasContent()) {
                occupiedTileArray[count++] = _grid.GetPosition(index);
            }
        }
        return static_cast<int>(count);
    }

    // Returns a reference, not a copy: a caller that needs the value after a later write to the
    // cell must copy it first.
    const Value& GetCellValue(int index) const override { return _grid.GetContent(index).Content(); }
    const Value& GetCellValue(int column, int row) const override { return _grid.GetContent(column, row).Content(); }
    std::span<const GridContent<T>> GetCells() const override { return _grid.Contents(); }

    // Excluded positions are matched by flattened index, and repeats make no difference: in a grid
    // of 4 cells, excluding cell 1 twice writes cells 0, 2 and 3 and returns 3.
    int GetDistinctPositions(std::span<const GridPosition> exclude, std::span<GridPosition> output) const override
    {
        RequireRoom(output, "GetDistinctPositions");
        std::size_t count = 0;
        for (int index = 0; index < _grid.Size(); ++index) {
            if (!Contains(exclude, index)) {
                output[count++] = _grid.GetPosition(index);
            }
        }
        return static_cast<int>(count);
    }

    void SetCellValue(int index, Value value) override
    {
        _grid.SetContent(std::move(value), index);
        // Counted after the write, so a write that throws is not counted. Writing the value a cell
        // already holds does count.
        ++_changeCount;
    }
    void SetCellValue(int column, int row, Value value) override
    {
        _grid.SetContent(std::move(value), column, row);
        ++_changeCount;
    }

    bool TryGetCellValue(int column, int row, Value& value) const override
    {
        return _grid.TryGetContent(column, row, value);
    }
    bool TryGetCellValue(int index, Value& value) const override { return _grid.TryGetContent(index, value); }

    GridCross GetGridCross(const GridPosition& position) const override { return _grid.GetCross(position); }
    GridCross GetGridCross(int flattenPosition) const override { return _grid.GetCross(GetPosition(flattenPosition)); }
    GridPosition GetPosition(int flattenPosition) const override { return _grid.GetPosition(flattenPosition); }

    bool TryGetCellValue(const GridPosition& gridPosition, Value& block) const override
    {
        // The position itself is checked before it is reduced to an index. On failure `block` is
        // reset, so a value from an earlier call does not linger in it.
        if (!_grid.IsValidPosition(gridPosition)) {
            block = Value();
            return false;
        }
        return _grid.TryGetContent(gridPosition.FlattedPosition(), block);
    }

    std::uint64_t GetChangeCount() const override { return _changeCount; }

private:
    static bool Contains(std::span<const GridPosition> positions, int flattedPosition)
    {
        for (const GridPosition& position : positions) {
            if (position.FlattedPosition() == flattedPosition) {
                return true;
            }
        }
        return false;
    }

    // Asks for room for the whole grid, however few positions will be written, so the callers'
    // loops need no bounds check of their own. With 6 cells an array of 5 is refused even if only
    // 2 are occupied.
    void RequireRoom(std::span<GridPosition> output, const char* operation) const
    {
        if (output.size() < static_cast<std::size_t>(_grid.Size())) {
            throw std::invalid_argument(std::string(operation) + " needs room for " + std::to_string(_grid.Size()) +
                                        " positions, the array holds " + std::to_string(output.size()));
        }
    }

    Grid<T> _grid;
    std::uint64_t _changeCount = 0;
};

} // namespace Tarnwick::Game
