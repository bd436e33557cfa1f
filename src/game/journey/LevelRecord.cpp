/*
 * Merges two results field by field: 2 stars in 9 moves with 3 in 12 give 3 in 9.
 */
#include "game/journey/LevelRecord.h"

#include <algorithm>

namespace Tarnwick::Game {

LevelRecord LevelRecord::With(const LevelRecord& win) const
{
    // An unwon record's default 0 moves would win the minimum below.
    if (!IsWon()) {
        return win;
    }
    if (!win.IsWon()) {
        return *this;
    }
    return LevelRecord{std::max(stars, win.stars), std::min(movesUsed, win.movesUsed)};
}

} // namespace Tarnwick::Game
