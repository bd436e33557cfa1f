#include "framework/haptics/HapticsTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/commands/CommandTypes.h"
#include "framework/haptics/UserGameSettingsServiceSO.h"
#include "framework/valuestate/ValueStateTypes.h"

namespace Tarnwick::Framework {

void RegisterHapticsTypes()
{
    RegisterValueStateTypes();
    RegisterCommandTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    UserGameSettingsServiceSO::Register(registry);
}

} // namespace Tarnwick::Framework
