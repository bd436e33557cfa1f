#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace Tarnwick::Framework {

// The address of one grid cell: column X, row Y and the cell's flattened index in a grid's
// row-by-row storage (X + Y × columns). The three values are stored as given and nothing checks
// that they agree: a neighbour beyond a grid's left or right edge (Grid::GetCross) keeps the
// (X, Y) it names while its flattened index falls on a cell of the adjacent row.
//
// Two positions are equal exactly when their flattened indices are equal; within one grid the
// flattened index is the cell's identity. The hash, computed once at construction, is derived
// from the flattened index as well, so that equal positions always hash alike and positions work
// as keys of hashed containers.
class GridPosition {
public:
    constexpr GridPosition() = default;
    constexpr GridPosition(int x, int y, int flattedPosition)
        : _x(x), _y(y), _flattedPosition(flattedPosition), _hasCode(HashOf(flattedPosition))
    {
    }

    constexpr int X() const { return _x; }
    constexpr int Y() const { return _y; }
    constexpr int FlattedPosition() const { return _flattedPosition; }
    constexpr int GetHashCode() const { return _hasCode; }

    // "Grid Position X: 1, Y: 2, Flatted: 7".
    std::string ToString() const;

    friend constexpr bool operator==(const GridPosition& a, const GridPosition& b)
    {
        return a._flattedPosition == b._flattedPosition;
    }

private:
    // A bijection of the 32-bit values (multiplication by an odd constant), so distinct cells
    // never share a hash and neighbouring cells spread over a hash table's buckets.
    static constexpr int HashOf(int flattedPosition)
    {
        return static_cast<int>(static_cast<std::uint32_t>(flattedPosition) * 0x9E3779B1u);
    }

    int _x = 0;
    int _y = 0;
    int _flattedPosition = 0;
    int _hasCode = 0;
};

// Writes the text form, for logs and test failure messages.
std::ostream& operator<<(std::ostream& stream, const GridPosition& position);

} // namespace Tarnwick::Framework

template <>
struct std::hash<Tarnwick::Framework::GridPosition> {
    std::size_t operator()(const Tarnwick::Framework::GridPosition& position) const noexcept
    {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(position.GetHashCode()));
    }
};
