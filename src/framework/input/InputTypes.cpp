/*
 * Makes the touch input types known to the shared type registry in one call, engine bases first.
 * Each type describes itself in its own Register, so a new input type needs a line here as well.
 */
#include "framework/input/InputTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/input/TouchInputManager.h"
#include "framework/input/TouchInputSystemRecorder.h"
#include "framework/input/TouchInputSystemSO.h"
#include "framework/input/TouchSessionRecording.h"
#include "framework/input/TouchState.h"
#include "framework/input/TouchStateRecorder.h"

namespace Tarnwick::Framework {

void RegisterInputTypes()
{
    // The bases (AssetObject, Component) come from the engine; registering them again is a no-op.
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // The recorder registered further down has a field made of these samples.
    TouchState::Register(registry);
    TouchInputSystemSO::Register(registry);
    TouchInputManager::Register(registry);
    TouchInputSystemRecorder::Register(registry);
    TouchSessionRecording::Register(registry);
    TouchStateRecorder::Register(registry);
}

} // namespace Tarnwick::Framework
