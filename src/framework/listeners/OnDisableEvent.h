#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Invokes `_onDisable` each time its component is disabled.
class OnDisableEvent final : public Engine::Component {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnDisable() override { _onDisable.Invoke(); }

private:
    Engine::BindableCallbackList<> _onDisable;
};

} // namespace Tarnwick::Framework
