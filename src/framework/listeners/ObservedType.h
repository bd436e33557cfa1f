#pragma once

#include "engine/callbacks/CallbackPayload.h"
#include "framework/events/EventSO.h"
#include "framework/listeners/EventsObserver.h"

#include <string>
#include <typeindex>
#include <utility>

namespace Tarnwick::Framework {

// A type that observers name in content: the payload type of a channel they observe, or the
// parameter type of the method they call. ObserverTypes holds one per name.
class ObservedType {
public:
    ObservedType(const ObservedType&) = delete;
    ObservedType& operator=(const ObservedType&) = delete;
    virtual ~ObservedType() = default;

    const std::string& Name() const { return _name; }
    std::type_index CppType() const { return _type; }

    // True when a method parameter of type `parameter` receives a value of this type: the type
    // itself or, for a reference to an engine object, any reference form of that object's class.
    bool IsReceivedBy(std::type_index parameter) const { return _payload.Accepts(parameter); }

    // Subscribes the observer's handler for this payload type to the channel's typed audience;
    // false, subscribing nothing, when the channel does not carry this type.
    virtual bool Subscribe(EventSO<>& channel, EventsObserver::Observer& observer) const = 0;
    virtual void Unsubscribe(EventSO<>& channel, EventsObserver::Observer& observer) const = 0;

protected:
    ObservedType(std::string name, std::type_index type, Engine::CallbackPayload payload)
        : _name(std::move(name)), _type(type), _payload(std::move(payload))
    {
    }

private:
    std::string _name;
    std::type_index _type;
    Engine::CallbackPayload _payload;
};

} // namespace Tarnwick::Framework
