/*
 * Describes the goal asset base and its icon field to the type registry.
 */
#include "game/goals/GoalSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void GoalSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<GoalSO, Engine::AssetObject>("GoalSO").Field("_icon", &GoalSO::_icon);
}

} // namespace Tarnwick::Game
