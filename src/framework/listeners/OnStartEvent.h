#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Invokes `_onStart` when its component first starts, before its first frame update.
class OnStartEvent final : public Engine::Component {
public:
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Start() override { _onStart.Invoke(); }

private:
    Engine::BindableCallbackList<> _onStart;
};

} // namespace Tarnwick::Framework
