#pragma once

#include "framework/grid/GridCross.h"
#include "framework/grid/GridPosition.h"
#include "framework/grid/IGrid.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Tarnwick::Framework {

// Grid<> is the geometry of a grid; Grid<T> (GridT.h) is a grid whose cells hold a T each.
template <class T = void>
class Grid;

// The geometry of one grid: Columns × Rows cells stored row by row, row 0 first, so that cell
// (x, y) has the flattened index x + y × Columns and flattened index f is the cell
// (f mod Columns, f div Columns), division truncating toward zero. The size is fixed at
// construction; Columns is always positive.
//
// The conversions check no bounds: positions outside the grid are ordinary values (a cross of a
// border cell reaches outside), and IsValidPosition tells them apart. Index arithmetic wraps
// around on 32 bits instead of overflowing, so no position, however far out, is undefined.
template <>
class Grid<void> final : public IGrid {
public:
    // Throws std::invalid_argument unless columns > 0, rows >= 0 and the cell count fits in an int.
    Grid(int columns, int rows);

    int Columns() const { return _columns; }
    int Rows() const { return _rows; }
    int Size() const { return _size; }

    // (x, y, x + y × columns). Throws std::invalid_argument unless columns > 0.
    static GridPosition GetGridPosition(int x, int y, int columns);
    // (f mod columns, f div columns, f). Throws std::invalid_argument unless columns > 0.
    static GridPosition GetGridPosition(int flattedPosition, int columns);

    GridPosition GetPosition(int flattedPosition) const override { return FromIndex(flattedPosition, _columns); }
    GridPosition GetPosition(int x, int y) const override { return FromCell(x, y, _columns); }

    // The position with its neighbours up (Y + 1), right (X + 1), down (Y − 1) and left (X − 1),
    // each flattened from its own (x, y). Neighbours of border cells lie outside the grid.
    GridCross GetCross(const GridPosition& position) const override
    {
        const int x = position.X();
        const int y = position.Y();
        return GridCross(position, FromCell(x, Step(y, 1), _columns), FromCell(Step(x, 1), y, _columns),
                         FromCell(x, Step(y, -1), _columns), FromCell(Step(x, -1), y, _columns));
    }

    // 0 <= X < Columns and 0 <= Y < Rows; the flattened index is not looked at.
    bool IsValidPosition(const GridPosition& position) const { return IsValidPosition(position.X(), position.Y()); }
    bool IsValidPosition(int x, int y) const { return x >= 0 && x < _columns && y >= 0 && y < _rows; }
    // 0 <= flattedPosition < Size.
    bool IsValidIndex(int flattedPosition) const { return flattedPosition >= 0 && flattedPosition < _size; }

    // True and the cell's position when (x, y) lies inside the grid; otherwise false and the
    // all-zero position.
    bool TryGetPosition(int x, int y, GridPosition& position) const;

    // Throw std::out_of_range, naming the cell and the grid, when a write would miss the grid: an
    // index outside [0, Size), an (x, y) outside the grid, or a position whose X, Y or flattened
    // index lies outside it.
    void RequireCell(int flattedPosition) const;
    void RequireCell(int x, int y) const;
    void RequireCell(const GridPosition& position) const;

    // Throws std::invalid_argument unless the sizes make a valid grid (see the constructor).
    static void RequireSize(int columns, int rows);

private:
    static void RequireColumns(int columns);

    static constexpr int Step(int value, int delta)
    {
        return static_cast<int>(static_cast<std::uint32_t>(value) + static_cast<std::uint32_t>(delta));
    }

    static constexpr GridPosition FromCell(int x, int y, int columns)
    {
        const auto flatted = static_cast<std::uint32_t>(x) + static_cast<std::uint32_t>(y) * static_cast<std::uint32_t>(columns);
        return GridPosition(x, y, static_cast<int>(flatted));
    }

    // columns > 0, so neither the division nor the remainder can overflow.
    static constexpr GridPosition FromIndex(int flattedPosition, int columns)
    {
        return GridPosition(flattedPosition % columns, flattedPosition / columns, flattedPosition);
    }

    std::string Describe() const;

    int _columns;
    int _rows;
    int _size;
};

} // namespace Tarnwick::Framework
