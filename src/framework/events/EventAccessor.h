#pragma once

namespace Tarnwick::Framework {

// The `Event` of an event field: `field.Event() += callback` subscribes and `-=` unsubscribes,
// exactly as the field's Subscribe and Unsubscribe do.
template <class Owner, class Callback>
class EventAccessor {
public:
    explicit EventAccessor(Owner& owner) : _owner(owner) {}

    EventAccessor& operator+=(const Callback& callback)
    {
        _owner.Subscribe(callback);
        return *this;
    }
    EventAccessor& operator-=(const Callback& callback)
    {
        _owner.Unsubscribe(callback);
        return *this;
    }

private:
    Owner& _owner;
};

} // namespace Tarnwick::Framework
