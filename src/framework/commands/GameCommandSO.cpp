/*
 * Runs a command by invoking its bound list under a depth guard.
 */
#include "framework/commands/GameCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/commands/CommandDepthGuard.h"

namespace Tarnwick::Framework {

void GameCommandSO::Execute()
{
    // The guard must be a named local: a temporary would count the run out before Invoke starts.
    const CommandDepthGuard guard(_depth, *this);
    _onExecute.Invoke();
}

void GameCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<>::Register(registry);
    registry.RegisterObject<GameCommandSO, CommandSO<>>("GameCommandSO").Field("_onExecute", &GameCommandSO::_onExecute);
}

} // namespace Tarnwick::Framework
