#pragma once

#include "game/board/ForwardingBoardGrid.h"

namespace Tarnwick::Game {

class TileBlockController;

// A named layer of tile blocks. The board itself uses BoardGrid<IBlock> layers.
class TileControllerGrid final : public ForwardingBoardGrid<TileBlockController> {
public:
    TileControllerGrid(int columns, int rows);
};

} // namespace Tarnwick::Game
