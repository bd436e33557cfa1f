#pragma once

#include "game/board/GridCross.h"
#include "game/board/GridPosition.h"

namespace Tarnwick::Game {

// Cell addressing of a rectangular grid: positions from a flattened index or from (x, y), and the
// cross of a cell's neighbours.
class IGrid {
public:
    virtual ~IGrid() = default;

    virtual GridCross GetCross(const GridPosition& position) const = 0;
    virtual GridPosition GetPosition(int flattedPosition) const = 0;
    virtual GridPosition GetPosition(int x, int y) const = 0;

protected:
    IGrid() = default;
    IGrid(const IGrid&) = default;
    IGrid& operator=(const IGrid&) = default;
};

} // namespace Tarnwick::Game
