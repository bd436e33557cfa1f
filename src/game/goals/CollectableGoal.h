#pragma once

#include "engine/core/Ref.h"
#include "game/goals/Goal.h"

namespace Tarnwick::Game {

class CollectableSO;

// Counts every removed collectable container that holds a collectable of one kind; a container
// counts once however many of that kind it holds. A goal without a kind counts nothing.
class CollectableGoal final : public Goal {
public:
    CollectableGoal(Engine::Ref<CollectableSO> collectableTarget, Engine::Ref<Engine::Sprite> icon, int target);

    const Engine::Ref<CollectableSO>& GetCollectableTarget() const { return _collectableTarget; }

    GoalEvaluationResult Evaluate(const GoalEvaluableCollection& sequence, GoalEvaluationState& state) override;

protected:
    // The same collectable kind.
    bool HasSameKeyAs(const Goal& other) const override;

private:
    Engine::Ref<CollectableSO> _collectableTarget;
};

} // namespace Tarnwick::Game
