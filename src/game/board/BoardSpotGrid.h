#pragma once

#include "game/board/ForwardingBoardGrid.h"
#include "game/board/ISpot.h"

namespace Tarnwick::Game {

// A named spot layer. The board itself uses BoardGrid<ISpot> layers.
class BoardSpotGrid final : public ForwardingBoardGrid<ISpot> {
public:
    BoardSpotGrid(int columns, int rows);
};

} // namespace Tarnwick::Game
