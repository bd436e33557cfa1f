#pragma once

namespace Tarnwick::Game {

// Registers the level sources ("BoardPrototypeSO", "HandMadeLevelPrototypeSO",
// "LoopLevelPrototypeSO"), the loader "LevelLoaderServiceSO" (with its record
// "LevelLoaderServiceSO.LevelPrototypeSet"), the command "LoadLevelCommandSO", the level-created
// family ("LevelCreatedEventData", "LevelCreatedEventSO", "LevelCreatedEventField") and the
// level-loaded channel and listener ("LevelLoadedEventSO", "LevelLoadedEventListener"). The
// framework's types and the level description types must be registered first. Safe to call more
// than once.
void RegisterLevelSourceTypes();

} // namespace Tarnwick::Game
