#pragma once

#include "framework/grid/GridPosition.h"

namespace Tarnwick::Framework {

// A cell and its four orthogonal neighbours. Index 0 is the centre and 1 to 4 are up, right,
// down and left, so callers that want the neighbours only iterate 1 to 4. Any other index reads
// the centre. Two crosses are equal when all five positions are (by flattened index).
class GridCross {
public:
    constexpr GridCross() = default;
    constexpr GridCross(const GridPosition& centerCell, const GridPosition& upCell, const GridPosition& rightCell,
                        const GridPosition& downCell, const GridPosition& leftCell)
        : center(centerCell), up(upCell), right(rightCell), down(downCell), left(leftCell)
    {
    }

    static constexpr int Count() { return 5; }

    constexpr const GridPosition& operator[](int index) const
    {
        switch (index) {
        case 1:
            return up;
        case 2:
            return right;
        case 3:
            return down;
        case 4:
            return left;
        default:
            return center;
        }
    }

    friend constexpr bool operator==(const GridCross& a, const GridCross& b) = default;

    GridPosition center;
    GridPosition up;
    GridPosition right;
    GridPosition down;
    GridPosition left;
};

} // namespace Tarnwick::Framework
