#pragma once

namespace Tarnwick::Framework {

// A component that dispatches a channel when asked (from a button, an animation, a listener).
class IEventDispatcher {
public:
    virtual ~IEventDispatcher() = default;

    virtual void Dispatch() = 0;

protected:
    IEventDispatcher() = default;
    IEventDispatcher(const IEventDispatcher&) = default;
    IEventDispatcher& operator=(const IEventDispatcher&) = default;
};

} // namespace Tarnwick::Framework
