#pragma once

#include "game/tile/TileOrientation.h"

#include <nlohmann/json.hpp>

namespace Tarnwick::Game {

class TileController;

// Where the blocks of a tile template stand in each orientation a player can tap it to, seen from
// its anchor: the block at the tile's own origin (the one nearest it; the first in block order on
// a tie), about which the tile turns. `tarnwick-cli level play` moves the anchor onto the cell a
// placement names, so this is what a designer writes a line of play from.
//
//   {"anchorBlock": 1,
//    "turns": [{"taps": 0, "orientation": "HORIZONTAL_0", "cells": [[-1, 0], [0, 0], [1, 0], [0, 1]],
//               "picture": [".#.", "#@#"]}, ...]}
//
// "anchorBlock" indexes the tile's blocks in the order a hand set's colours follow (row by row
// from the lowest, each row from the left, as laid out in HORIZONTAL_0). "turns" lists the four
// orientations in the order taps reach them from `dealt`; "cells" holds each block's
// (column, row) offset from the anchor's cell, in block order; "picture" draws the shape with
// its top row first: "@" the anchor, "#" another block, "." no block.
class TileTurnsReport {
public:
    // A template whose blocks cannot be laid out gives {"fault": why}.
    static nlohmann::ordered_json Describe(const TileController& tile, TileOrientation dealt);
};

} // namespace Tarnwick::Game
