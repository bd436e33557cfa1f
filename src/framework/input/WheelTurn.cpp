/*
 * Makes a wheel turn's two members reachable by name through the type registry.
 */
#include "framework/input/WheelTurn.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void WheelTurn::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<WheelTurn>("WheelTurn").Field("frame", &WheelTurn::frame).Field("steps", &WheelTurn::steps);
}

} // namespace Tarnwick::Framework
