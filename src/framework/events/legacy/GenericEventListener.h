#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarnwick::Framework::Legacy {

// Runs `onCatch` whenever any GenericEvent dispatches exactly its `key` (case-sensitive).
// It listens from Awake until it is destroyed (OnDestroy, or its destruction without moments),
// so a listener that is gone is never called.
class GenericEventListener final : public Engine::Component {
public:
    ~GenericEventListener() override;

    Engine::BindableCallbackList<> onCatch;
    std::string key;

    // Registers "Legacy.GenericEventListener" with "onCatch" and "key".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Handle(Engine::Object& sender, const std::string& dispatched);
    void StopListening();

    bool _listening = false;
};

} // namespace Tarnwick::Framework::Legacy
