#pragma once

#include "framework/grid/GridCross.h"
#include "framework/grid/GridPosition.h"

namespace Tarnwick::Framework {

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

} // namespace Tarnwick::Framework
