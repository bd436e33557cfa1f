#pragma once

#include "game/level/BoardGridPrototype.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarnwick::Game {

// The board text of a level: a JSON object whose member "keys" is a list of rows, top row first,
// each row a list of cell keys:
//
//     {"keys": [["a", "b"],
//               ["cd"]]}
//
// The board is as many rows high as the list and as wide as its longest row. The last row of the
// text is board row 0. A row shorter than the board is filled with "-" (the empty-space key), and
// an entry that is not a text becomes a cell without a key. A board has at most
// LevelLimits::MaxBoardSide rows and columns; a larger text is refused before anything is built.
class BoardText {
public:
    // Parses `text` into `grid`. On failure `grid` is cleared, `error` says what is wrong and the
    // result is false.
    static bool TryParse(std::string_view text, BoardGridPrototype& grid, std::string& error);
};

} // namespace Tarnwick::Game
