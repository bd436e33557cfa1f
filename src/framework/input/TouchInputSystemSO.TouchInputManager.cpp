/*
 * Runs the shared driver that ticks the registered touch systems once per frame. Instance creates
 * it on demand in the persistent scene; enabling it hooks EarlyUpdate into the running
 * application, and each early update hands one pointer sample to the systems in registration
 * order. The lock covers the shared instance reference but not the list of systems, which is
 * changed and walked without it.
 */
#include "framework/input/TouchInputSystemSO.TouchInputManager.h"

#include "engine/callbacks/Delegate.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/TouchState.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace Tarnwick::Framework {

Engine::Ref<TouchInputSystemSO::TouchInputManager> TouchInputSystemSO::TouchInputManager::_instance;
// Recursive because Instance holds it while creating the component, and code run from there may
// come back to Instance, Existing or OnDestroy on the same thread; a plain mutex must not be
// locked twice that way.
std::recursive_mutex TouchInputSystemSO::TouchInputManager::_lock;

TouchInputSystemSO::TouchInputManager& TouchInputSystemSO::TouchInputManager::Instance()
{
    const std::lock_guard<std::recursive_mutex> guard(_lock);
    // Also true once an earlier driver has been destroyed, so the next call makes a new one.
    if (_instance.IsNone()) {
        Engine::Application* application = Engine::Application::Current();
        if (application == nullptr) {
            throw std::logic_error("the touch input driver cannot be made: no application is running, so there is "
                                   "no frame loop to tick touch input systems in");
        }
        Engine::SceneObject& object = application->Scenes().PersistentScene().CreateObject("TouchInputManager");
        _instance = Engine::Ref<TouchInputManager>(object.AddComponent<TouchInputManager>());
    }
    return *_instance;
}

TouchInputSystemSO::TouchInputManager* TouchInputSystemSO::TouchInputManager::Existing()
{
    const std::lock_guard<std::recursive_mutex> guard(_lock);
    return _instance.Get();
}

void TouchInputSystemSO::TouchInputManager::RegisterSystem(TouchInputSystemSO& inputSystem)
{
    Engine::Ref<TouchInputSystemSO> system(&inputSystem);
    if (system.IsNone()) {
        throw std::invalid_argument("the touch input system \"" + inputSystem.GetName() +
                                    "\" cannot be registered: it is destroyed or not owned by a shared_ptr");
    }
    // Duplicates are not filtered: a system registered twice is ticked twice per frame and takes
    // two UnregisterSystem calls to remove, as each erases only the first match.
    _touchInputSystems.push_back(std::move(system));
}

void TouchInputSystemSO::TouchInputManager::UnregisterSystem(TouchInputSystemSO& inputSystem)
{
    const auto found = std::find_if(_touchInputSystems.begin(), _touchInputSystems.end(),
                                    [&](const Engine::Ref<TouchInputSystemSO>& system) { return system.Get() == &inputSystem; });
    if (found != _touchInputSystems.end()) {
        _touchInputSystems.erase(found);
    }
}

void TouchInputSystemSO::TouchInputManager::OnEnable()
{
    // Remembered so that OnDisable unhooks from the same application, whichever one is current by
    // then.
    _application = Engine::Application::Current();
    if (_application == nullptr) {
        throw std::logic_error("the touch input driver on \"" + GetObjectName() +
                               "\" needs a running application to tick in");
    }
    _application->earlyUpdate.Add(Engine::Delegate<void()>::Bind<&TouchInputManager::EarlyUpdate>(this));
}

void TouchInputSystemSO::TouchInputManager::OnDisable()
{
    if (_application != nullptr) {
        // Bound to the same method and object as in OnEnable, so that it matches the delegate
        // added there.
        _application->earlyUpdate.Remove(Engine::Delegate<void()>::Bind<&TouchInputManager::EarlyUpdate>(this));
        _application = nullptr;
    }
}

void TouchInputSystemSO::TouchInputManager::OnDestroy()
{
    const std::lock_guard<std::recursive_mutex> guard(_lock);
    // A driver that is not the shared one must leave a living instance alone when it goes.
    if (_instance.Get() == this || _instance.IsNone()) {
        _instance.Reset();
    }
}

void TouchInputSystemSO::TouchInputManager::EarlyUpdate()
{
    GetScene()->Guard(*this, "EarlyUpdate", [this] { TickSystems(); });
}

void TouchInputSystemSO::TouchInputManager::TickSystems()
{
    // Taken once before the loop, so every system ticked in this frame sees the same pointer
    // state, including one enabled by a handler on the way.
    const TouchState sample = TouchState::FromInput();
    // By index, reading the count again after each system: a handler may enable another system,
    // which is then ticked in this frame too.
    for (std::size_t i = 0; i < _touchInputSystems.size(); ++i) {
        // Held for the tick, in case a handler unloads the asset meanwhile.
        if (const std::shared_ptr<TouchInputSystemSO> system = _touchInputSystems[i].Lock()) {
            system->Tick(sample);
        }
    }
}

} // namespace Tarnwick::Framework
