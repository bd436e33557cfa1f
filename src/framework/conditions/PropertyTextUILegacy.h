#pragma once

#include "framework/conditions/PropertyTextUIBase.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A property text that reads its member each time it is enabled, while `_autoLoad` is set.
class PropertyTextUILegacy final : public PropertyTextUIBase {
public:
    // Registers "PropertyTextUILegacy".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
};

} // namespace Tarnwick::Framework
