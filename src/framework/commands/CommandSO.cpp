/*
 * Registers the payload-free command base; Execute is virtual, so the registered method pointer
 * runs the concrete command's override.
 */
#include "framework/commands/CommandSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void CommandSO<>::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<CommandSO<>, Engine::AssetObject>("CommandSO").Method("Execute", &CommandSO::Execute);
}

} // namespace Tarnwick::Framework
