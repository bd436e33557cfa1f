#pragma once

namespace Tarnwick::Game {

class TileBlockController;
class TileController;

// The anchor of a tile: the block nearest the tile's own origin (the block its template stands on
// at (0, 0, 0)). Turning a tile keeps that block where it is, so placements name the cell the
// anchor lands on.
class TileAnchor {
public:
    // None for a tile without blocks.
    static const TileBlockController* Of(const TileController& tile);
};

} // namespace Tarnwick::Game
