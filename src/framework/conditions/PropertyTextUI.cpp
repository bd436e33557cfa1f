/*
 * Fills the label once, from Start, by running the base class's UpdateText if automatic loading is
 * on.
 */
#include "framework/conditions/PropertyTextUI.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void PropertyTextUI::Start()
{
    if (AutoLoad()) {
        UpdateText();
    }
}

void PropertyTextUI::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<PropertyTextUI, PropertyTextUIBase>("PropertyTextUI");
}

} // namespace Tarnwick::Framework
