#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/callbacks/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/EventWithTDataSO.h"
#include "framework/listeners/ChannelSubscriptions.h"
#include "framework/listeners/EventListener.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// A listener that passes the payload on: on every typed dispatch of `_eventToListen` it invokes
// `_onEventListener` with the payload. It subscribes when created and unsubscribes when destroyed,
// so it also listens while disabled.
//
// The channel is required: a listener created without it (or with its asset gone) fails its
// creation with a std::logic_error naming the listener, and subscribes nothing.
//
// A payload type adds its listener with no members of its own and registers it with RegisterAs:
//
//     class IntEventListener final : public EventListener<int, IntEventSO, IntBindingEvent> {};
//     IntEventListener::RegisterAs<IntEventListener>(registry, "IntEventListener");
//
//     {"$type": "IntEventListener", "_eventToListen": {"$ref": "events/Score.json"},
//      "_onEventListener": {"entries": [{"target": {"$ref": "#label"}, "method": "SetNumber", "mode": "payload"}]}}
template <class TData, class TEventWithDataSO, class TBindingEvent>
class EventListener<TData, TEventWithDataSO, TBindingEvent> : public Engine::Component {
    static_assert(std::is_base_of_v<EventSO<TData, TBindingEvent>, TEventWithDataSO>,
                  "TEventWithDataSO is a channel carrying TData with TBindingEvent");
    static_assert(std::is_base_of_v<Engine::BindableCallbackList<TData>, TBindingEvent>,
                  "TBindingEvent is a bindable callback list taking TData");

public:
    // Registers a concrete listener under `name` with the fields "_eventToListen" and
    // "_onEventListener"; returns the builder for anything the listener adds.
    template <class Concrete>
    static Engine::TypeBuilder<Concrete> RegisterAs(Engine::TypeRegistry& registry, std::string name)
    {
        static_assert(std::is_base_of_v<EventListener, Concrete>, "the listener derives from this one");
        Engine::TypeBuilder<Concrete> builder = registry.RegisterObject<Concrete, Engine::Component>(std::move(name));
        builder.Field("_eventToListen", static_cast<Engine::Ref<TEventWithDataSO> Concrete::*>(&EventListener::_eventToListen))
            .Field("_onEventListener", static_cast<TBindingEvent Concrete::*>(&EventListener::_onEventListener));
        return builder;
    }

protected:
    EventListener() = default;

    void Awake() override
    {
        TEventWithDataSO* channel = _eventToListen.Get();
        if (channel == nullptr) {
            throw std::logic_error(GetTypeInfo().Name() + " on \"" + GetObjectName() +
                                   "\" has no channel: _eventToListen is not set or its asset is gone");
        }
        _subscriptions.Subscribe(*channel, Trigger());
    }

    void OnDestroy() override { _subscriptions.UnsubscribeAll(); }

private:
    using Callback = Engine::Delegate<void(TData)>;

    Callback Trigger() const
    {
        return Callback::template Bind<&Engine::BindableCallbackList<TData>::Invoke>(&_onEventListener);
    }

    Engine::Ref<TEventWithDataSO> _eventToListen;
    TBindingEvent _onEventListener;
    ChannelSubscriptions<TEventWithDataSO, Callback> _subscriptions;
};

} // namespace Tarnwick::Framework
