#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/input/TouchInputSystemSO.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <utility>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Ticks one referenced touch input system every frame, in its Update, with a fresh pointer
// sample, and passes a few of its readings on to older movement components. This is on top of
// the touch driver: a system that is also enabled is ticked twice per frame, and a disabled one
// only has its current and last positions cleared by these ticks.
//
// Without a system set it ticks nothing, reads zero everywhere and says so once in the debug log.
class TouchInputManager final : public Engine::Component {
public:
    const Engine::Ref<TouchInputSystemSO>& GetTouchInputSystem() const { return touchInputSystem; }
    void SetTouchInputSystem(Engine::Ref<TouchInputSystemSO> system) { touchInputSystem = std::move(system); }

    // The system's ScreenDelta().x and ScreenDelta().y.
    float Horizontal() const;
    float Vertical() const;
    // The system's ScreenDelta() (not its sensibility-scaled Delta()).
    glm::vec2 Delta() const;
    glm::vec2 Direction() const;
    glm::vec3 DeltaSinceStartTouch() const;

    // Registers the component "TouchInputManager" with its field "touchInputSystem".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Update() override;

private:
    Engine::Ref<TouchInputSystemSO> touchInputSystem;
    bool _reportedMissingSystem = false;
};

} // namespace Tarnwick::Framework
