/*
 * Attaches the lifetime to the registered class as an attribute, so the multiplier itself has no
 * code for it.
 */
#include "framework/progress/MultiplierService.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/services/ServiceAttribute.h"

namespace Tarnwick::Framework {

void MultiplierService::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterClass<MultiplierService>("MultiplierService").Attribute(ServiceAttribute(ServiceType::SECTION));
}

} // namespace Tarnwick::Framework
