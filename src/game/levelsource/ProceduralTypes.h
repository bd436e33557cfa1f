#pragma once

namespace Tarnwick::Game {

// Registers the procedural level source "ProceduralLevelPrototypeSO" and its records
// "ProceduralLevelPrototypeSO.TileSet", "ProceduralLevelPrototypeSO.ColorSet" and
// "ProceduralLevelPrototypeSO.RangeIndex". The framework's types, the board and tile types, the
// level description types and the level sources must be registered first. Safe to call more than
// once.
void RegisterProceduralTypes();

} // namespace Tarnwick::Game
