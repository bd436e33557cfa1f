/*
 * Ties the subscriptions of a set of observers to the component's life cycle. Enabling warms them;
 * disabling, destroying and the destructor all go through DetachEvents, which may run repeatedly.
 * Handlers are bound to the addresses of the elements of _observers, so the vector must not be
 * resized while they are subscribed.
 */
#include "framework/listeners/EventsObserver.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/listeners/EventsObserver.Observer.h"
#include "framework/listeners/EventsObserver.TargetArgument.h"

namespace Tarnwick::Framework {

EventsObserver::EventsObserver() = default;

EventsObserver::~EventsObserver()
{
    DetachEvents();
}

void EventsObserver::AttachEvents()
{
    if (_initialized) {
        return;
    }
    // Set before the loop, so after a Warm that throws the component still counts as attached
    // until DetachEvents clears the flag.
    _initialized = true;
    for (Observer& observer : _observers) {
        observer.Warm();
    }
}

void EventsObserver::DetachEvents()
{
    _initialized = false;
    // Runs whatever the flag said, which also covers an attach that stopped partway.
    for (Observer& observer : _observers) {
        observer.Dispose();
    }
}

void EventsObserver::OnEnable()
{
    AttachEvents();
}

void EventsObserver::OnDisable()
{
    DetachEvents();
}

void EventsObserver::OnDestroy()
{
    DetachEvents();
}

void EventsObserver::Register(Engine::TypeRegistry& registry)
{
    TargetArgument::Register(registry);
    Observer::Register(registry);
    registry.RegisterObject<EventsObserver, Engine::Component>("EventsObserver")
        .Field("_observers", &EventsObserver::_observers)
        .Method("AttachEvents", &EventsObserver::AttachEvents)
        .Method("DetachEvents", &EventsObserver::DetachEvents)
        .BeforeSave([](EventsObserver& component) {
            for (Observer& observer : component._observers) {
                observer.GetTargetArgument().OnBeforeSave();
            }
        });
}

} // namespace Tarnwick::Framework
