#pragma once

namespace Tarnwick::Game {

// Registers the game's analytics commands (LevelFailAnalyticsCommandSO) with the framework's
// analytics types they build on. Safe to call more than once.
void RegisterGameAnalyticsTypes();

} // namespace Tarnwick::Game
