/*
 * Refreshes the label on every enable while automatic loading is on, so a value that changed while
 * the component was disabled is picked up.
 */
#include "framework/conditions/PropertyTextUILegacy.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void PropertyTextUILegacy::OnEnable()
{
    if (AutoLoad()) {
        UpdateText();
    }
}

void PropertyTextUILegacy::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<PropertyTextUILegacy, PropertyTextUIBase>("PropertyTextUILegacy");
}

} // namespace Tarnwick::Framework
