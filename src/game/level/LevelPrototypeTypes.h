#pragma once

namespace Tarnwick::Game {

// Registers the level description records ("BoardGridPrototypeCell", "BoardGridPrototype",
// "HandColorSet", "HandSet", "GoalSet") and the abstract assets "GoalSO" and "LevelPrototypeSO".
// The board and tile types must be registered first. Safe to call more than once.
void RegisterLevelPrototypeTypes();

} // namespace Tarnwick::Game
