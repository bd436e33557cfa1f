/*
 * Ties each animation setting to the name content uses for it, so the curves and times of the
 * flying icons can be set as data; changing a string changes that name.
 */
#include "game/ui/GoalUIItem.Animation.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void GoalUIItemAnimation::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<GoalUIItemAnimation>("GoalUIItem.Animation")
        .Field("ScaleUpCurve", &GoalUIItemAnimation::ScaleUpCurve)
        .Field("ScaleDownCurve", &GoalUIItemAnimation::ScaleDownCurve)
        .Field("MovementCurve", &GoalUIItemAnimation::MovementCurve)
        .Field("Duration", &GoalUIItemAnimation::Duration)
        .Field("StartDelay", &GoalUIItemAnimation::StartDelay);
}

} // namespace Tarnwick::Game
