/*
 * Checks grid sizes and cell addresses, and turns a bad one into an exception that names the value
 * and, for cells, the grid. Column counts are checked before the index arithmetic relies on them.
 * The RequireCell overloads guard writes, while TryGetPosition reports a miss through its result
 * instead of throwing.
 */
#include "framework/grid/Grid.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

Grid<void>::Grid(int columns, int rows) : _columns(columns), _rows(rows), _size(0)
{
    RequireSize(columns, rows);
    // Computed only after RequireSize, because an unchecked product could overflow, which is
    // undefined for int.
    _size = columns * rows;
}

GridPosition Grid<void>::GetGridPosition(int x, int y, int columns)
{
    RequireColumns(columns);
    return FromCell(x, y, columns);
}

GridPosition Grid<void>::GetGridPosition(int flattedPosition, int columns)
{
    // FromIndex divides by columns, so zero has to be refused first. Index 7 with 3 columns gives
    // (1, 2).
    RequireColumns(columns);
    return FromIndex(flattedPosition, columns);
}

bool Grid<void>::TryGetPosition(int x, int y, GridPosition& position) const
{
    if (!IsValidPosition(x, y)) {
        position = GridPosition();
        return false;
    }
    position = FromCell(x, y, _columns);
    return true;
}

void Grid<void>::RequireCell(int flattedPosition) const
{
    if (!IsValidIndex(flattedPosition)) {
        throw std::out_of_range("cell index " + std::to_string(flattedPosition) + " is outside the " + Describe() +
                                " (indices 0 to " + std::to_string(_size - 1) + ")");
    }
}

void Grid<void>::RequireCell(int x, int y) const
{
    if (!IsValidPosition(x, y)) {
        throw std::out_of_range("cell (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                                Describe());
    }
}

void Grid<void>::RequireCell(const GridPosition& position) const
{
    // Both tests are needed because a position's index may disagree with its X and Y, and Grid<T>
    // stores by the index.
    if (!IsValidPosition(position) || !IsValidIndex(position.FlattedPosition())) {
        throw std::out_of_range(position.ToString() + " is outside the " + Describe());
    }
}

void Grid<void>::RequireSize(int columns, int rows)
{
    // Has to come first, since the overflow test below divides by columns.
    RequireColumns(columns);
    if (rows < 0) {
        throw std::invalid_argument("a grid cannot have " + std::to_string(rows) + " rows");
    }
    // Dividing avoids the overflow that multiplying could cause: 65536 columns allow at most 32767
    // rows.
    if (rows > std::numeric_limits<int>::max() / columns) {
        throw std::invalid_argument("a " + std::to_string(columns) + " x " + std::to_string(rows) +
                                    " grid has more cells than a grid can hold");
    }
}

void Grid<void>::RequireColumns(int columns)
{
    if (columns <= 0) {
        throw std::invalid_argument("a grid needs a positive number of columns, not " + std::to_string(columns));
    }
}

std::string Grid<void>::Describe() const
{
    return std::to_string(_columns) + " x " + std::to_string(_rows) + " grid";
}

} // namespace Tarnwick::Framework
