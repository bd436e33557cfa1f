#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Tarnwick::Game {

// A set of cell indices in [0, Capacity) with a fixed capacity, made once for a board and reused
// by every search over it: membership is one flag per cell, and the members are also kept in the
// order they were added, so that clearing costs only as much as the set holds. Adding, asking and
// clearing never allocate.
class CellSet {
public:
    explicit CellSet(int capacity);

    int Capacity() const { return static_cast<int>(_flags.size()); }
    int Count() const { return static_cast<int>(_members.size()); }

    // False for an index outside [0, Capacity).
    bool Contains(int index) const
    {
        return index >= 0 && index < Capacity() && _flags[static_cast<std::size_t>(index)] != 0;
    }
    // Adds the index; false when it was already there. Throws std::out_of_range for an index
    // outside [0, Capacity), leaving the set as it was.
    // Inline: the availability search and the match search add a cell at every step.
    bool Add(int index)
    {
        if (index < 0 || index >= Capacity()) {
            RejectIndex(index);
        }
        std::uint8_t& flag = _flags[static_cast<std::size_t>(index)];
        if (flag != 0) {
            return false;
        }
        flag = 1;
        _members.push_back(index);
        return true;
    }
    void Clear();

    // The members in the order they were added.
    std::span<const int> Members() const { return _members; }

private:
    [[noreturn]] void RejectIndex(int index) const;

    std::vector<std::uint8_t> _flags;
    std::vector<int> _members;
};

} // namespace Tarnwick::Game
