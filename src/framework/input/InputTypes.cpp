#include "framework/input/InputTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/input/TouchInputManager.h"
#include "framework/input/TouchInputSystemSO.h"
#include "framework/input/TouchState.h"

namespace Tarnwick::Framework {

void RegisterInputTypes()
{
    // The bases (AssetObject, Component) come from the engine; registering them again is a no-op.
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    TouchState::Register(registry);
    TouchInputSystemSO::Register(registry);
    TouchInputManager::Register(registry);
}

} // namespace Tarnwick::Framework
