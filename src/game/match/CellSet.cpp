/*
 * Keeps the flags and the member list in step: a flag is set exactly when its index is listed.
 */
#include "game/match/CellSet.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Game {

CellSet::CellSet(int capacity)
{
    // Checked before the casts, which would turn a negative capacity into a huge size.
    if (capacity < 0) {
        throw std::invalid_argument("a cell set cannot hold " + std::to_string(capacity) + " cells");
    }
    _flags.assign(static_cast<std::size_t>(capacity), 0);
    _members.reserve(static_cast<std::size_t>(capacity));
}

void CellSet::RejectIndex(int index) const
{
    throw std::out_of_range("cell " + std::to_string(index) + " lies outside a set of " + std::to_string(Capacity()) +
                            " cells");
}

void CellSet::Clear()
{
    // The list tells which flags are set, so it is emptied last.
    for (const int index : _members) {
        _flags[static_cast<std::size_t>(index)] = 0;
    }
    _members.clear();
}

} // namespace Tarnwick::Game
