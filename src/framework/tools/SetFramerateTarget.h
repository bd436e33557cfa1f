#pragma once

#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Sets the platform's target frame rate to `frameTarget` when the component is created.
class SetFramerateTarget final : public Engine::Component {
public:
    // Frames per second, or -1 for no limit (the platform's own pace).
    int frameTarget = 60;

    // Registers "SetFramerateTarget" with its field "frameTarget".
    static void Register(Engine::TypeRegistry& registry);

protected:
    // A rate the clock refuses (0, or a negative one other than -1), or no clock at all, is
    // reported to the debug log and the rate stays as it was.
    void Awake() override;
};

} // namespace Tarnwick::Framework
