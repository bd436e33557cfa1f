#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/callbacks/SubscriberList.h"
#include "engine/scene/Component.h"

#include <string>

namespace Tarnwick::Framework::Legacy {

// The older, string-keyed notification:
//
//   GenericEvent<>   a component; Dispatch(key) calls every subscriber of the one process-wide
//                    list with the component as sender and the key;
//   GenericEvent<T>  a bindable callback list taking one T, kept for the types that derive it.
template <class... Ts>
class GenericEvent;

template <>
class GenericEvent<> : public Engine::Component {
public:
    using Callback = Engine::Delegate<void(Engine::Object& sender, const std::string& key)>;

    void Dispatch(const std::string& key);

    // The process-wide list every GenericEvent dispatches to.
    static Engine::SubscriberList<Engine::Object&, const std::string&>& OnDispatch();

    // Registers "Legacy.GenericEvent" with the method "Dispatch" (a text), for content to call.
    static void Register(Engine::TypeRegistry& registry);
};

template <class T>
class GenericEvent<T> : public Engine::BindableCallbackList<T> {
protected:
    GenericEvent() = default;
};

} // namespace Tarnwick::Framework::Legacy
