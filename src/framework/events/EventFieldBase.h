#pragma once

#include "engine/callbacks/SubscriberList.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/events/EventAccessor.h"

#include <memory>
#include <string>
#include <utility>

namespace Tarnwick::Framework {

// What every event field shares (see EventFieldSet.h), for no payload or one (TData...): the
// channel `_event`, the local list `_action`, the own subscribers `ShadowEvent`, and raising.
template <class TEventSO, class TBindingEvent, class... TData>
class EventFieldBase {
public:
    using Callback = Engine::Delegate<void(TData...)>;

    virtual ~EventFieldBase() = default;

    virtual void Subscribe(const Callback& callback) { ShadowEvent.Add(callback); }
    // Removes the most recent subscription equal to the callback; nothing when there is none.
    virtual void Unsubscribe(const Callback& callback) { ShadowEvent.Remove(callback); }
    // Drops every own subscriber; the channel and the local list are untouched.
    virtual void Clear() { ShadowEvent.Clear(); }
    // The local list, then the channel's dispatch, then the own subscribers; each gets its own
    // copy of a value payload. The channel is kept alive for the length of its dispatch.
    virtual void Invoke(TData... data)
    {
        _action.Invoke(data...);
        if (const std::shared_ptr<TEventSO> channel = _event.Lock()) {
            channel->Dispatch(data...);
        }
        ShadowEvent.Invoke(data...);
    }

    EventAccessor<EventFieldBase, Callback> Event() { return EventAccessor<EventFieldBase, Callback>(*this); }

    const Engine::Ref<TEventSO>& Channel() const { return _event; }
    void SetChannel(Engine::Ref<TEventSO> channel) { _event = std::move(channel); }
    TBindingEvent& Action() { return _action; }
    const TBindingEvent& Action() const { return _action; }

    // Registers a concrete field as the record `name` with its fields "_event" and "_action";
    // returns the builder for the field's own members.
    template <class Concrete>
    static Engine::TypeBuilder<Concrete> RegisterAs(Engine::TypeRegistry& registry, std::string name)
    {
        Engine::TypeBuilder<Concrete> builder = registry.RegisterRecord<Concrete>(std::move(name));
        builder.Field("_event", static_cast<Engine::Ref<TEventSO> Concrete::*>(&EventFieldBase::_event))
            .Field("_action", static_cast<TBindingEvent Concrete::*>(&EventFieldBase::_action));
        return builder;
    }

protected:
    EventFieldBase() = default;
    EventFieldBase(const EventFieldBase& other) : _event(other._event), _action(other._action) {}
    EventFieldBase& operator=(const EventFieldBase& other)
    {
        _event = other._event;
        _action = other._action;
        return *this;
    }

private:
    Engine::Ref<TEventSO> _event;
    TBindingEvent _action;
    Engine::SubscriberList<TData...> ShadowEvent;
};

} // namespace Tarnwick::Framework
