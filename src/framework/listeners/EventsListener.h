#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/callbacks/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/events/EventSO.h"
#include "framework/listeners/ChannelSubscriptions.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Connects groups of channels to callback lists while it is enabled: each listener record invokes
// its `_onListen` when any of its `_events` is dispatched (their payload-less audience).
//
// Enabling attaches every record (once: attaching again while attached does nothing); disabling
// and destroying detach them, and detaching twice is harmless. A channel listed under several
// records, or twice in one, gets one subscription per occurrence. Unset channels, and channels
// whose asset is gone, are skipped.
//
// AttachEvents(index) and DetachEvents(index) attach or detach one record on demand, whatever the
// component's own state; an index outside the records does nothing. Whatever is still attached when
// the component is destroyed is detached then.
//
// Content calls the whole-set forms as "AttachEvents" and "DetachEvents" and the one-record forms,
// which take the index, as "AttachEventsAt" and "DetachEventsAt".
//
//     {"$type": "EventsListener", "_listeners": [
//         {"_events": [{"$ref": "events/Won.json"}, {"$ref": "events/Lost.json"}],
//          "_onListen": {"entries": [{"target": {"$ref": "#menu"}, "method": "Show", "mode": "none"}]}}]}
class EventsListener final : public Engine::Component {
public:
    struct Listener {
        std::vector<Engine::Ref<EventSO<>>> _events;
        Engine::BindableCallbackList<> _onListen;
    };

    void AttachEvents();
    void DetachEvents();
    void AttachEvents(int index);
    void DetachEvents(int index);

    // Registers the record "EventsListener.Listener" and the component "EventsListener".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Callback = Engine::Delegate<void()>;

    bool IsListenerIndex(int index) const;
    void Attach(const Listener& listener);
    void Detach(const Listener& listener);
    static Callback TriggerOf(const Listener& listener);

    std::vector<Listener> _listeners;
    bool _initialized = false;
    ChannelSubscriptions<EventSO<>, Callback> _subscriptions;
};

} // namespace Tarnwick::Framework
