#pragma once

#include "framework/collections/StackCollection.h"
#include "game/goals/Level.GoalEntry.h"

namespace Tarnwick::Game {

// The goals of a level in play with their progress, in the order they were added: up to 32, the
// first 16 inline. A class of its own rather than an alias so that Level can name it before its
// entry type is complete.
class Level::GoalCollection final : public Framework::StackCollection<GoalEntry> {};

} // namespace Tarnwick::Game
