/*
 * Resolves the collectable's kind when a goal is created rather than storing it, then builds the
 * goal from that kind, the icon and the target. A missing kind is logged but still yields a goal,
 * so callers get an object either way.
 */
#include "game/goals/CollectableGoalSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"
#include "game/board/Collectable.h"
#include "game/board/CollectableSO.h"
#include "game/goals/CollectableGoal.h"

namespace Tarnwick::Game {

std::shared_ptr<Goal> CollectableGoalSO::CreateGoal(int target) const
{
    Engine::Ref<CollectableSO> kind;
    if (const Collectable* collectable = _collectable.Get()) {
        kind = collectable->GetData();
    }
    // Covers both a missing collectable and one without data; the message below tells the two
    // apart.
    if (kind.IsNone()) {
        Engine::DebugLog::LogError(Framework::RequiredAsset::Describe(*this) +
                                   (_collectable.IsNone() ? ": _collectable is not set"
                                                          : ": the collectable of _collectable has no kind") +
                                   ", so its goal counts no collectables");
    }
    return std::make_shared<CollectableGoal>(std::move(kind), GetIcon(), target);
}

void CollectableGoalSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<CollectableGoalSO, GoalSO>("CollectableGoalSO")
        .Field("_collectable", &CollectableGoalSO::_collectable);
}

} // namespace Tarnwick::Game
