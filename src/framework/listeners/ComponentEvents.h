#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Invokes a list at each moment of its component: created (`_onAwake`), enabled (`_onEnable`),
// first started (`_onStart`), disabled (`_onDisable`) and destroyed (`_onDestroy`).
class ComponentEvents final : public Engine::Component {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override { _onAwake.Invoke(); }
    void OnEnable() override { _onEnable.Invoke(); }
    void Start() override { _onStart.Invoke(); }
    void OnDisable() override { _onDisable.Invoke(); }
    void OnDestroy() override { _onDestroy.Invoke(); }

private:
    Engine::BindableCallbackList<> _onAwake;
    Engine::BindableCallbackList<> _onEnable;
    Engine::BindableCallbackList<> _onStart;
    Engine::BindableCallbackList<> _onDisable;
    Engine::BindableCallbackList<> _onDestroy;
};

} // namespace Tarnwick::Framework
