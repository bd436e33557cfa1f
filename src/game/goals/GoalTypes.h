#pragma once

namespace Tarnwick::Game {

// Registers the goal assets "BlockGoalSO", "ColorBlockGoalSO", "CollectableGoalSO" and
// "MatchGoalSO" (and their base "GoalSO" when it is not registered yet). The board types must be
// registered first. Safe to call more than once.
void RegisterGoalTypes();

} // namespace Tarnwick::Game
