/*
 * Registers the toolkit's service types after the engine's own, since TarnwickBehaviour is
 * registered with an engine class as its base.
 */
#include "framework/services/ServiceTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/services/ServiceType.h"
#include "framework/services/TarnwickBehaviour.h"

namespace Tarnwick::Framework {

void RegisterServiceTypes()
{
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    // Names and numbers are repeated by hand, so a change to ServiceType must be made here too.
    registry.RegisterEnum<ServiceType>("ServiceType", {{"SINGLE", 0}, {"INSTANCE", 1}, {"SECTION", 2}});
    TarnwickBehaviour::Register(registry);
}

} // namespace Tarnwick::Framework
