#pragma once

#include "engine/callbacks/Delegate.h"

namespace Tarnwick::Framework {

// What every event channel offers its holders: dispatching, and subscribing code callbacks.
// IEvent<> carries no payload; IEvent<T> carries one T, passed by value to each callback.
template <class... Ts>
class IEvent;

template <>
class IEvent<> {
public:
    using Callback = Engine::Delegate<void()>;

    virtual ~IEvent() = default;

    virtual void Dispatch() = 0;
    virtual void Subscribe(const Callback& callback) = 0;
    virtual void Unsubscribe(const Callback& callback) = 0;

protected:
    IEvent() = default;
    IEvent(const IEvent&) = default;
    IEvent& operator=(const IEvent&) = default;
};

template <class T>
class IEvent<T> {
public:
    using Callback = Engine::Delegate<void(T)>;

    virtual ~IEvent() = default;

    virtual void Dispatch(T data) = 0;
    virtual void Subscribe(const Callback& callback) = 0;
    virtual void Unsubscribe(const Callback& callback) = 0;

protected:
    IEvent() = default;
    IEvent(const IEvent&) = default;
    IEvent& operator=(const IEvent&) = default;
};

} // namespace Tarnwick::Framework
