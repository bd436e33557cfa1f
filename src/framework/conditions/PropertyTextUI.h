#pragma once

#include "framework/conditions/PropertyTextUIBase.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A property text that reads its member once, when it starts, while `_autoLoad` is set. Its label
// is meant for rich text (the engine has one text label kind, which draws both).
class PropertyTextUI final : public PropertyTextUIBase {
public:
    // Registers "PropertyTextUI".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Start() override;
};

} // namespace Tarnwick::Framework
