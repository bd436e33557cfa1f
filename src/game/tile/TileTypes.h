#pragma once

namespace Tarnwick::Game {

// Registers the tile's content types with the engine's type registry: TileOrientation and
// TileController. They build on the board types (RegisterGameTypes registers both). Safe to call
// more than once.
void RegisterTileTypes();

} // namespace Tarnwick::Game
