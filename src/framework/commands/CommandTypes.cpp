#include "framework/commands/CommandTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/commands/CommandSO.h"
#include "framework/commands/GameCommandSO.h"
#include "framework/commands/QueryPromisseState.h"

namespace Tarnwick::Framework {

void RegisterCommandTypes()
{
    // The base AssetObject comes from the engine; registering it again is a no-op.
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    CommandSO<>::Register(registry);
    GameCommandSO::Register(registry);
    registry.RegisterEnum<QueryPromisseState>("QueryPromisseState", {{"Resolved", 0}, {"Resolving", 1}, {"Failed", 2}});
}

} // namespace Tarnwick::Framework
