#pragma once

namespace Tarnwick::Game {

// Registers the level controller and what it mounts with: "LevelController", "LevelHand",
// "LevelBoardGridDictionarySO" and its record "LevelBoardGridDictionarySO.Entry". The board, tile,
// drag-and-drop, match and level description types must be registered first. Safe to call more
// than once.
void RegisterLevelControllerTypes();

} // namespace Tarnwick::Game
