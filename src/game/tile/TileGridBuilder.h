#pragma once

#include "engine/core/Ref.h"
#include "framework/grid/GridT.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game {

class TileBlockController;

// Lays a tile's blocks, as they stand in the world, out on a square grid of cells one world
// unit wide: the block with the lowest z (ties: the lowest x, both compared at 0.1 units) is the
// reference, every block goes to its offset from it rounded to whole cells (x to columns, z to
// rows), and the whole shape is moved so that its lowest row and leftmost column are 0. Rounding
// is to the nearest integer, an exact half to the even neighbour, in double precision.
//
// The grid has N × N cells, N being the larger of the integer part of `boxSide` (the larger side
// of the tile's box along x and z) and the shape's own extent, so that every block always has a
// cell. A tile whose blocks cannot be laid out (a none entry, two blocks rounding into one cell,
// a shape or box wider than MaxSide cells) gets no grid and a fault text instead.
class TileGridBuilder {
public:
    using BlockRef = Engine::Ref<TileBlockController>;
    using ColorGrid = Framework::Grid<TileBlockController>;

    static constexpr int MaxSide = 64;

    struct Result {
        std::shared_ptr<ColorGrid> grid;  // none when the blocks cannot be laid out
        std::vector<BlockRef> blocks;     // the blocks in the grid's flat order (row by row)
        std::string fault;                // why there is no grid
    };

    // Reads each block's world position relative to `origin`. Allocates; meant for a tile's
    // creation, not for per-frame use.
    static Result Build(const std::vector<BlockRef>& blocks, const glm::vec3& origin, float boxSide);
};

} // namespace Tarnwick::Game
