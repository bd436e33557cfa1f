#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace Tarnwick::Framework {

// Holds, per generic event id, the callbacks content binds for it. It does nothing by itself;
// whoever raises generic events reads its listeners.
//
//     {"$type": "GenericEventListener",
//      "_listeners": [{"EventID": 1211395608, "OnTrigger": {"entries": [...]}}]}
class GenericEventListener final : public Engine::Component {
public:
    struct Listener {
        std::int32_t EventID = 0;
        Engine::BindableCallbackList<> OnTrigger;
    };

    const std::vector<Listener>& GetListeners() const { return _listeners; }

    // Registers the record "GenericEventListener.Listener" and the component
    // "GenericEventListener".
    static void Register(Engine::TypeRegistry& registry);

private:
    std::vector<Listener> _listeners;
};

} // namespace Tarnwick::Framework
