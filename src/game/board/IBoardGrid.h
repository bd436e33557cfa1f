#pragma once

#include "framework/grid/GridCellTraits.h"
#include "framework/grid/GridContent.h"
#include "framework/grid/GridCross.h"
#include "framework/grid/GridPosition.h"

#include <cstdint>
#include <span>

namespace Tarnwick::Game {

using Framework::GridPosition;
using Framework::GridCross;
using Framework::GridValue;
using Framework::GridCellTraits;
using Framework::GridContent;

// One layer of a board: a grid of board items of one kind (spots, terminals, blocks,
// collectable containers). One flattened index means the same cell in every layer of a board.
//
// Reads outside the layer give none or false; writes outside it throw std::out_of_range. The
// position listings write into an array the caller supplies, which must hold at least Size
// entries (std::invalid_argument otherwise); they never allocate.
template <class T>
class IBoardGrid {
public:
    using Value = GridValue<T>;

    virtual ~IBoardGrid() = default;

    virtual int Size() const = 0;
    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
    // Writes the position of every cell that holds an item, in flattened order; returns the count.
    virtual int GetAllOccupiedPositions(std::span<GridPosition> occupiedTileArray) const = 0;
    // The item at the index, or none when the cell is empty or lies outside the layer.
    virtual const Value& GetCellValue(int index) const = 0;
    virtual const Value& GetCellValue(int column, int row) const = 0;
    // Every cell of the layer in flattened order (Size entries), valid until the layer is
    // destroyed: a reader going over the whole layer makes one call instead of one per cell.
    virtual std::span<const GridContent<T>> GetCells() const = 0;
    // Writes the position of every cell, empty or not, whose flattened index no element of
    // `exclude` has, in flattened order; returns the count.
    virtual int GetDistinctPositions(std::span<const GridPosition> exclude, std::span<GridPosition> output) const = 0;
    virtual void SetCellValue(int index, Value value) = 0;
    virtual void SetCellValue(int column, int row, Value value) = 0;
    // False and `value` cleared when the cell lies outside the layer or holds no item.
    virtual bool TryGetCellValue(int column, int row, Value& value) const = 0;
    virtual bool TryGetCellValue(int index, Value& value) const = 0;
    virtual GridCross GetGridCross(const GridPosition& position) const = 0;
    virtual GridCross GetGridCross(int flattenPosition) const = 0;
    virtual GridPosition GetPosition(int flattenPosition) const = 0;
    // False and `block` cleared when the position's X or Y lies outside the layer or the cell at
    // its flattened index holds no item.
    virtual bool TryGetCellValue(const GridPosition& gridPosition, Value& block) const = 0;

    // The number of writes the layer has taken (SetCellValue, whatever the value). A reader that
    // keeps something derived from the layer (the colour grid of the placement rules) compares it
    // to know when to derive again. An item that is destroyed while in the layer is no write.
    virtual std::uint64_t GetChangeCount() const = 0;

protected:
    IBoardGrid() = default;
    IBoardGrid(const IBoardGrid&) = default;
    IBoardGrid& operator=(const IBoardGrid&) = default;
};

} // namespace Tarnwick::Game
