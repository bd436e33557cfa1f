#pragma once

#include "engine/core/Ref.h"
#include "game/goals/GoalSO.h"

#include <utility>

namespace Tarnwick::Game {

class Collectable;

// The authoring asset of collectable goals: collect a number of collectables of one kind. The
// kind is that of `_collectable`, a Collectable component of a template (the collectable as it is
// placed on boards), so the goal always follows the template.
class CollectableGoalSO final : public GoalSO {
public:
    const Engine::Ref<Collectable>& GetCollectable() const { return _collectable; }
    void SetCollectable(Engine::Ref<Collectable> collectable) { _collectable = std::move(collectable); }

    // A new CollectableGoal for the kind (Data) of `_collectable` with the target and this
    // asset's icon. Without a collectable, or one without a kind, the asset is set up wrongly:
    // the error is logged, naming the asset, and the goal counts nothing.
    std::shared_ptr<Goal> CreateGoal(int target) const override;

    // Registers "CollectableGoalSO" with its field "_collectable" (GoalSO and Collectable must be
    // registered first).
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Collectable> _collectable;
};

} // namespace Tarnwick::Game
