#pragma once

#include "framework/grid/Grid.h"
#include "framework/grid/GridContent.h"

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Tarnwick::Framework {

// A grid whose cells each hold a T (a reference to T, or a value record: see GridCellTraits),
// kept in one flat array in flattened order; every cell starts empty. Reads outside the grid give
// the empty cell; writes must address a cell inside the grid and throw std::out_of_range
// otherwise. Reads are a bounds check and an array access and never allocate.
template <class T>
class Grid final : public IGrid {
public:
    using Value = GridValue<T>;

    // Throws std::invalid_argument unless columns > 0 and rows >= 0 (see Grid<>).
    Grid(int columns, int rows) : _grid(columns, rows), _content(static_cast<std::size_t>(_grid.Size())) {}

    int Columns() const { return _grid.Columns(); }
    int Rows() const { return _grid.Rows(); }
    int Size() const { return _grid.Size(); }

    GridCross GetCross(const GridPosition& position) const override { return _grid.GetCross(position); }
    GridPosition GetPosition(int flattedPosition) const override { return _grid.GetPosition(flattedPosition); }
    GridPosition GetPosition(int x, int y) const override { return _grid.GetPosition(x, y); }

    bool TryGetPosition(int x, int y, GridPosition& position) const { return _grid.TryGetPosition(x, y, position); }
    bool IsValidPosition(const GridPosition& position) const { return _grid.IsValidPosition(position); }
    bool IsValidPosition(int x, int y) const { return _grid.IsValidPosition(x, y); }
    bool IsValidIndex(int flattedPosition) const { return _grid.IsValidIndex(flattedPosition); }

    // The cell at the position's flattened index. A position outside the grid (X or Y out of
    // range, such as a cross neighbour beyond an edge) or with a flattened index outside
    // [0, Size) reads as Empty.
    const GridContent<T>& GetContent(const GridPosition& position) const
    {
        if (!_grid.IsValidPosition(position)) {
            return GridContent<T>::Empty;
        }
        return GetContent(position.FlattedPosition());
    }

    // The cell (x, y), or Empty when (x, y) lies outside the grid.
    const GridContent<T>& GetContent(int x, int y) const
    {
        if (!_grid.IsValidPosition(x, y)) {
            return GridContent<T>::Empty;
        }
        return Cell(x + y * _grid.Columns());
    }

    // The cell at the flattened index, or Empty when it lies outside [0, Size).
    const GridContent<T>& GetContent(int flattedPosition) const
    {
        if (!_grid.IsValidIndex(flattedPosition)) {
            return GridContent<T>::Empty;
        }
        return Cell(flattedPosition);
    }

    // Every cell in flattened order: a whole-grid read without a call or a bounds check per cell.
    std::span<const GridContent<T>> Contents() const { return _content; }

    // False and `content` cleared when (x, y) lies outside the grid or the cell is empty;
    // otherwise true and the cell's content.
    bool TryGetContent(int x, int y, Value& content) const
    {
        if (!_grid.IsValidPosition(x, y)) {
            return Clear(content);
        }
        return Cell(x + y * _grid.Columns()).TryGet(content);
    }
    bool TryGetContent(const GridPosition& position, Value& content) const
    {
        return TryGetContent(position.X(), position.Y(), content);
    }
    // The same for the cell at a flattened index; false outside [0, Size).
    bool TryGetContent(int flattedPosition, Value& content) const
    {
        if (!_grid.IsValidIndex(flattedPosition)) {
            return Clear(content);
        }
        return Cell(flattedPosition).TryGet(content);
    }

    void SetContent(Value content, int x, int y)
    {
        _grid.RequireCell(x, y);
        Store(x + y * _grid.Columns(), std::move(content));
    }

    void SetContent(Value content, int flattedPosition)
    {
        _grid.RequireCell(flattedPosition);
        Store(flattedPosition, std::move(content));
    }

    void SetContent(Value content, const GridPosition& position)
    {
        _grid.RequireCell(position);
        Store(position.FlattedPosition(), std::move(content));
    }

private:
    static bool Clear(Value& content)
    {
        content = Value();
        return false;
    }

    const GridContent<T>& Cell(int flattedPosition) const { return _content[static_cast<std::size_t>(flattedPosition)]; }
    void Store(int flattedPosition, Value content)
    {
        _content[static_cast<std::size_t>(flattedPosition)] = GridContent<T>(std::move(content));
    }

    Grid<> _grid;
    std::vector<GridContent<T>> _content;
};

} // namespace Tarnwick::Framework
