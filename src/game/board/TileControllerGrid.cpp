/*
 * Passes the grid's size on to ForwardingBoardGrid and adds nothing else.
 */
#include "game/board/TileControllerGrid.h"

namespace Tarnwick::Game {

TileControllerGrid::TileControllerGrid(int columns, int rows) : ForwardingBoardGrid<TileBlockController>(columns, rows) {}

} // namespace Tarnwick::Game
