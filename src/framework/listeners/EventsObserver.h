#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Calls component methods by name when typed channels are dispatched, without code. Each observer
// record (EventsObserver.Observer.h) names a channel, a target scene object, a component type on
// it, a method of that type and the method's parameter type; on every dispatch it calls the method
// with the payload, or with a value read from inside the payload by a path of field names
// (EventsObserver.TargetArgument.h), then invokes its own `_onTrigger` list.
//
// The observers subscribe while the component is enabled: enabling warms each observer in order
// (resolves its names and subscribes it), disabling and destroying dispose each (unsubscribe it).
// Enabling again after a disable subscribes them anew, so an observer never misses dispatches
// after it was re-enabled and never holds two subscriptions.
//
// Names resolve through the registered types: component types and methods through the engine's
// type registry, payload and parameter types through ObserverTypes.
class EventsObserver final : public Engine::Component {
public:
    class TargetArgument;
    class Observer;

    EventsObserver();
    ~EventsObserver() override;

    // Warms every observer, unless attached already. An observer whose names do not resolve fails
    // the attach with a std::invalid_argument; the observers before it stay subscribed.
    void AttachEvents();
    // Disposes every observer.
    void DetachEvents();

    const std::vector<Observer>& GetObservers() const { return _observers; }

    // Registers the records "EventsObserver.TargetArgument" and "EventsObserver.Observer" and the
    // component "EventsObserver" (whose before-save hook fills each observer's path array).
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::vector<Observer> _observers;
    bool _initialized = false;
};

} // namespace Tarnwick::Framework
