/*
 * Links the engine's Awake call straight to a callback list; no flag is kept, so each Awake call
 * invokes the list again.
 */
#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Invokes `_onAwake` when its component is created.
class OnAwakeEvent final : public Engine::Component {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override { _onAwake.Invoke(); }

private:
    Engine::BindableCallbackList<> _onAwake;
};

} // namespace Tarnwick::Framework
