/*
 * Creates colour goals from the asset's colour and icon, and registers the colour field under its
 * serialized name.
 */
#include "game/goals/ColorBlockGoalSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/goals/ColorBlockGoal.h"

namespace Tarnwick::Game {

std::shared_ptr<Goal> ColorBlockGoalSO::CreateGoal(int target) const
{
    // Logging does not stop creation: the goal is still returned with its target, but it cannot
    // make progress.
    if (_color.IsNone()) {
        Engine::DebugLog::LogError(Framework::RequiredAsset::Describe(*this) +
                                   ": _color is not set, so its goal counts no blocks");
    }
    return std::make_shared<ColorBlockGoal>(_color, GetIcon(), target);
}

void ColorBlockGoalSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<ColorBlockGoalSO, GoalSO>("ColorBlockGoalSO").Field("_color", &ColorBlockGoalSO::_color);
}

} // namespace Tarnwick::Game
