/*
 * Builds the goal objects of a level description and registers the fields that level sources
 * share.
 */
#include "game/level/LevelPrototypeSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "game/goals/Goal.h"

#include <string>

namespace Tarnwick::Game {

std::vector<std::shared_ptr<Goal>> LevelPrototypeSO::CreateGoals() const
{
    // Read through the virtual getter, so a source that overrides GetGoals supplies the sets
    // instead of _goals.
    const std::vector<GoalSet>& sets = GetGoals();
    std::vector<std::shared_ptr<Goal>> goals;
    goals.reserve(sets.size());
    for (std::size_t i = 0; i < sets.size(); ++i) {
        std::shared_ptr<Goal> goal = sets[i].CreateGoal();
        if (goal == nullptr) {
            Engine::DebugLog::LogError(GetName() + ": _goals[" + std::to_string(i) + "].GoalPrototype is not set");
            // Skipping closes the gap: if the second of three sets is unset, the third set's goal
            // lands at index 1, so result indices need not match set indices.
            continue;
        }
        goals.push_back(std::move(goal));
    }
    return goals;
}

void LevelPrototypeSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelPrototypeSO, Engine::AssetObject>("LevelPrototypeSO")
        .Field("_handSpots", &LevelPrototypeSO::_handSpots)
        .Field("moves", &LevelPrototypeSO::moves)
        .Field("_goals", &LevelPrototypeSO::_goals)
        .Field("_stars", &LevelPrototypeSO::_stars)
        .Field("_firstStep", &LevelPrototypeSO::_firstStep);
}

} // namespace Tarnwick::Game
