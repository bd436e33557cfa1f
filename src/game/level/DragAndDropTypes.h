#pragma once

namespace Tarnwick::Game {

// Registers the drag-and-drop content types with the engine's type registry: TileDragAndDrop and
// CarriedTileOnTop. They build on the tile and touch input types (RegisterGameTypes registers all
// of them). Safe to call more than once.
void RegisterDragAndDropTypes();

} // namespace Tarnwick::Game
