#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/callbacks/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/events/EventSO.h"
#include "framework/listeners/ChannelSubscriptions.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Listeners: components that invoke a bindable callback list each time a channel is dispatched,
// so that content connects a channel to commands and component methods without code.
//
//   EventListener<>                                        no payload (this file)
//   EventListener<TData, TEventWithDataSO, TBindingEvent>  the payload, passed on to the list
//                                                          (EventWithDataListener.h)
//
// The callback a listener subscribes is the list's own Invoke bound to the list, so the callback
// made again later equals the first one and unsubscribing it removes that subscription.
template <class... Ts>
class EventListener;

// Invokes `onTrigged` on every dispatch of `eventToListen` (its payload-less audience, which a
// typed dispatch reaches too). It subscribes when created and unsubscribes when destroyed, and
// stays subscribed while disabled. Enable() and Disable() subscribe and unsubscribe on demand;
// each Enable() adds one subscription. When the component is destroyed every subscription it still
// holds is taken back, however many times it was enabled.
//
//     {"$type": "EventListener", "eventToListen": {"$ref": "events/Won.json"},
//      "onTrigged": {"entries": [{"target": {"$ref": "#panel"}, "method": "Show", "mode": "none"}]}}
template <>
class EventListener<> : public Engine::Component {
public:
    // Subscribes once more when the channel is set and its asset is live; otherwise nothing.
    void Enable();
    // Takes back one subscription when the channel is set and live; otherwise nothing.
    void Disable();

    // Registers "EventListener" with its fields and the methods "Enable" and "Disable".
    static void Register(Engine::TypeRegistry& registry);

    Engine::Ref<EventSO<>> eventToListen;
    Engine::BindableCallbackList<> onTrigged;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    using Callback = Engine::Delegate<void()>;

    Callback Trigger() const;

    ChannelSubscriptions<EventSO<>, Callback> _subscriptions;
};

} // namespace Tarnwick::Framework
