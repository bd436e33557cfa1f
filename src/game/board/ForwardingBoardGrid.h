/*
 * Lets a concrete layer be little more than a name for its item type; TileControllerGrid adds only
 * a constructor. Calls arrive through IBoardGrid and go to the one held grid. No cell, size or
 * count is cached here, so bounds handling, exceptions and the change count are whatever that grid
 * gives.
 */
#pragma once

#include "game/board/BoardGrid.h"
#include "game/board/IBoardGrid.h"

#include <cstdint>
#include <span>
#include <utility>

namespace Tarnwick::Game {

using Framework::GridPosition;
using Framework::GridCross;
using Framework::GridValue;

// A named board layer: holds a BoardGrid of its item type and forwards every operation of the
// layer interface to it unchanged.
template <class T>
class ForwardingBoardGrid : public IBoardGrid<T> {
public:
    using Value = GridValue<T>;

    int Size() const override { return _boardGrid.Size(); }
    int Columns() const override { return _boardGrid.Columns(); }
    int Rows() const override { return _boardGrid.Rows(); }
    int GetAllOccupiedPositions(std::span<GridPosition> occupiedTileArray) const override
    {
        return _boardGrid.GetAllOccupiedPositions(occupiedTileArray);
    }
    // Passes the held grid's reference straight on; copying the value into a local first would
    // return a reference to a dead object.
    const Value& GetCellValue(int index) const override { return _boardGrid.GetCellValue(index); }
    const Value& GetCellValue(int column, int row) const override { return _boardGrid.GetCellValue(column, row); }
    std::span<const GridContent<T>> GetCells() const override { return _boardGrid.GetCells(); }
    int GetDistinctPositions(std::span<const GridPosition> exclude, std::span<GridPosition> output) const override
    {
        return _boardGrid.GetDistinctPositions(exclude, output);
    }
    // The parameter is this call's own copy and is not used again, so it is moved on instead of
    // copied a second time.
    void SetCellValue(int index, Value value) override { _boardGrid.SetCellValue(index, std::move(value)); }
    void SetCellValue(int column, int row, Value value) override
    {
        _boardGrid.SetCellValue(column, row, std::move(value));
    }
    bool TryGetCellValue(int column, int row, Value& value) const override
    {
        return _boardGrid.TryGetCellValue(column, row, value);
    }
    bool TryGetCellValue(int index, Value& value) const override { return _boardGrid.TryGetCellValue(index, value); }
    GridCross GetGridCross(const GridPosition& position) const override { return _boardGrid.GetGridCross(position); }
    GridCross GetGridCross(int flattenPosition) const override { return _boardGrid.GetGridCross(flattenPosition); }
    GridPosition GetPosition(int flattenPosition) const override { return _boardGrid.GetPosition(flattenPosition); }
    bool TryGetCellValue(const GridPosition& gridPosition, Value& block) const override
    {
        return _boardGrid.TryGetCellValue(gridPosition, block);
    }
    std::uint64_t GetChangeCount() const override { return _boardGrid.GetChangeCount(); }

protected:
    // Protected, so a layer is created only as part of a derived class.
    ForwardingBoardGrid(int columns, int rows) : _boardGrid(columns, rows) {}

private:
    // Private, so derived layers also write through the two SetCellValue overloads, the only
    // forwards that change the grid.
    BoardGrid<T> _boardGrid;
};

} // namespace Tarnwick::Game
