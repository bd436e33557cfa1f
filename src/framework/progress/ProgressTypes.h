#pragma once

namespace Tarnwick::Framework {

// Registers the progress services (level, coins, multiplier, currencies), their value records,
// the coin, currency and level progression commands (and the analytics service these report
// through), the level and progression channels with their listeners and observed payload names
// ("ILevel", "LevelProgressionData"), and the level recipes, with the engine, event, command and
// value state types they build on. Safe to call more than once.
void RegisterProgressTypes();

} // namespace Tarnwick::Framework
