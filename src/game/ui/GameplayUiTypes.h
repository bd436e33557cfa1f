#pragma once

namespace Tarnwick::Game {

// Registers the gameplay screen's types: the record "GoalUIItem.Animation" and the components
// "GoalUIItem" and "GameplayWindow". Needs the goal, level, level-source and turn types registered
// first (GoalSet, LevelCreatedEventData, MatchEvaluationEventData). Idempotent.
void RegisterGameplayUiTypes();

} // namespace Tarnwick::Game
