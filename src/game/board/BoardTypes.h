#pragma once

namespace Tarnwick::Game {

// Registers the board's content types with the engine's type registry: the items' enumerations,
// records, components and assets. Safe to call more than once.
void RegisterBoardTypes();

} // namespace Tarnwick::Game
