/*
 * Registers the request channel record for content, after the engine types, in the shared type
 * registry.
 */
#include "framework/requests/RequestTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/requests/StringEventChanel.h"

namespace Tarnwick::Framework {

void RegisterRequestTypes()
{
    Engine::RegisterEngineTypes();
    StringEventChanel::Register(Engine::TypeRegistry::Instance());
}

} // namespace Tarnwick::Framework
