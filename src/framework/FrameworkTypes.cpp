#include "framework/FrameworkTypes.h"

#include "engine/EngineTypes.h"

namespace Tarnwick::Framework {

void RegisterFrameworkTypes()
{
    Engine::RegisterEngineTypes();
    // Framework types add their registration calls here as they arrive.
}

} // namespace Tarnwick::Framework
