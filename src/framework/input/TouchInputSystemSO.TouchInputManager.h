#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/input/TouchInputSystemSO.h"

#include <mutex>
#include <vector>

namespace Tarnwick::Engine {
class Application;
}

namespace Tarnwick::Framework {

// The touch driver: once per frame it samples the primary pointer and ticks every enabled touch
// input system with that one sample, in the order they were enabled.
//
// There is one, made on first use by Instance as the object "TouchInputManager" in the running
// application's persistent scene, so it survives scene loads. It ticks in the application's
// early update, after the pointer is sampled and before any Start or Update, so every component
// sees the touch handled in the frame it happened. An exception from a touch handler ends that
// frame's ticking and is logged like any failing component moment; the frame goes on.
//
// When it is destroyed the next Instance makes a new driver with an empty list: systems that are
// still enabled are not carried over until they are disabled and enabled again.
class TouchInputSystemSO::TouchInputManager final : public Engine::Component {
public:
    // The live driver, made first if there is none. Throws std::logic_error when no application
    // runs, since the driver lives in the application's persistent scene and frame loop.
    static TouchInputManager& Instance();
    // The live driver, or nullptr; never makes one.
    static TouchInputManager* Existing();

    // Appends the system (no duplicate check). Throws std::invalid_argument for a system that no
    // shared_ptr owns (assets always are) or that is destroyed.
    void RegisterSystem(TouchInputSystemSO& inputSystem);
    // Removes the first occurrence of the system; does nothing when it is not listed.
    void UnregisterSystem(TouchInputSystemSO& inputSystem);

    // The enabled systems in the order they were enabled.
    std::vector<Engine::Ref<TouchInputSystemSO>> _touchInputSystems;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The early-update subscriber: runs the frame's ticking under the scene's error handler.
    void EarlyUpdate();
    void TickSystems();

    static Engine::Ref<TouchInputManager> _instance;
    // Guards making `_instance`; re-entrant, as a monitor is.
    static std::recursive_mutex _lock;

    // The application whose early update the driver joined; it outlives the driver, which lives
    // in its persistent scene.
    Engine::Application* _application = nullptr;
};

} // namespace Tarnwick::Framework
