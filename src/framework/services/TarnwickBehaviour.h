#pragma once

#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The common base of the older toolkit's components. It adds nothing to a component and cannot
// be attached itself.
class TarnwickBehaviour : public Engine::Component {
public:
    ~TarnwickBehaviour() override = 0;

    // Registers the abstract component type "TarnwickBehaviour", for derived components to name
    // as their base.
    static void Register(Engine::TypeRegistry& registry);

protected:
    TarnwickBehaviour() = default;
};

} // namespace Tarnwick::Framework
