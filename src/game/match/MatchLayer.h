#pragma once

#include "framework/grid/Grid.h"
#include "framework/grid/GridContent.h"
#include "framework/grid/GridPosition.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Tarnwick::Game {

// One layer of a match collection: the items of one kind on the board cells that a match
// covers, addressed like a grid of the board's size, but holding only the cells that were given
// an item (kept in flattened order), so that a collection costs as much as the match and not as
// much as the board. Reads of any other cell give the empty cell; writes must address a cell of
// the board and throw std::out_of_range otherwise; writing none takes the cell out.
template <class T>
class MatchLayer {
public:
    using Value = Framework::GridValue<T>;

    struct Entry {
        int cell;
        Framework::GridContent<T> content;
    };

    // Throws std::invalid_argument unless columns > 0 and rows >= 0.
    MatchLayer(int columns, int rows) : _grid(columns, rows) {}

    int Columns() const { return _grid.Columns(); }
    int Rows() const { return _grid.Rows(); }
    int Size() const { return _grid.Size(); }
    Framework::GridPosition GetPosition(int flattedPosition) const { return _grid.GetPosition(flattedPosition); }
    Framework::GridPosition GetPosition(int x, int y) const { return _grid.GetPosition(x, y); }
    bool IsValidPosition(int x, int y) const { return _grid.IsValidPosition(x, y); }

    // Makes room for `count` cells at once (a collection knows the size of its match).
    void Reserve(int count) { _entries.reserve(static_cast<std::size_t>(count)); }

    // The cells given an item, in flattened order (an item destroyed since reads as empty).
    std::span<const Entry> Entries() const { return _entries; }

    const Framework::GridContent<T>& GetContent(const Framework::GridPosition& position) const
    {
        return _grid.IsValidPosition(position) ? GetContent(position.FlattedPosition())
                                               : Framework::GridContent<T>::Empty;
    }
    const Framework::GridContent<T>& GetContent(int x, int y) const
    {
        return _grid.IsValidPosition(x, y) ? GetContent(x + y * _grid.Columns()) : Framework::GridContent<T>::Empty;
    }
    const Framework::GridContent<T>& GetContent(int flattedPosition) const
    {
        const auto entry = Find(flattedPosition);
        return entry != _entries.end() && entry->cell == flattedPosition ? entry->content
                                                                          : Framework::GridContent<T>::Empty;
    }

    // False and `content` cleared when the cell lies outside the board or holds nothing.
    bool TryGetContent(int x, int y, Value& content) const
    {
        if (!_grid.IsValidPosition(x, y)) {
            content = Value();
            return false;
        }
        return GetContent(x, y).TryGet(content);
    }
    bool TryGetContent(const Framework::GridPosition& position, Value& content) const
    {
        return TryGetContent(position.X(), position.Y(), content);
    }
    // The same for the cell at a flattened index; false outside [0, Size).
    bool TryGetContent(int flattedPosition, Value& content) const { return GetContent(flattedPosition).TryGet(content); }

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
    void SetContent(Value content, const Framework::GridPosition& position)
    {
        _grid.RequireCell(position);
        Store(position.FlattedPosition(), std::move(content));
    }

private:
    typename std::vector<Entry>::const_iterator Find(int cell) const
    {
        return std::lower_bound(_entries.begin(), _entries.end(), cell,
                                [](const Entry& entry, int wanted) { return entry.cell < wanted; });
    }

    void Store(int cell, Value content)
    {
        const auto at = _entries.begin() + (Find(cell) - _entries.cbegin());
        const bool present = at != _entries.end() && at->cell == cell;
        if (!Framework::GridCellTraits<T>::HasContent(content)) {
            if (present) {
                _entries.erase(at);
            }
        } else if (present) {
            at->content = Framework::GridContent<T>(std::move(content));
        } else {
            // Cells given in board order, as a search gives them, append at the end.
            _entries.insert(at, Entry{cell, Framework::GridContent<T>(std::move(content))});
        }
    }

    Framework::Grid<> _grid;
    std::vector<Entry> _entries;
};

} // namespace Tarnwick::Game
