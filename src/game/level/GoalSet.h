#pragma once

#include "engine/core/Ref.h"
#include "game/goals/GoalSO.h"

#include <memory>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

class Goal;

// One goal of a level as authored: the goal's asset and its target.
struct GoalSet {
    Engine::Ref<GoalSO> GoalPrototype;
    int target = 0;

    bool operator==(const GoalSet&) const = default;

    // A new goal from the asset with the target, or none when the set names no asset.
    std::shared_ptr<Goal> CreateGoal() const;

    // Registers the record "GoalSet" with its fields "GoalPrototype" and "target".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
