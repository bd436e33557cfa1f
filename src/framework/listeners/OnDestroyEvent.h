/*
 * Links the engine's OnDestroy call to a callback list, which is invoked from inside the
 * component's own method while its members still exist.
 */
#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Invokes `_onDestroy` when its component is destroyed.
class OnDestroyEvent final : public Engine::Component {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnDestroy() override { _onDestroy.Invoke(); }

private:
    Engine::BindableCallbackList<> _onDestroy;
};

} // namespace Tarnwick::Framework
