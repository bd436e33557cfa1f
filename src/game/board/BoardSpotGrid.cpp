/*
 * Builds the spot layer by passing its column and row counts to the base class.
 */
#include "game/board/BoardSpotGrid.h"

namespace Tarnwick::Game {

BoardSpotGrid::BoardSpotGrid(int columns, int rows) : ForwardingBoardGrid<ISpot>(columns, rows) {}

} // namespace Tarnwick::Game
