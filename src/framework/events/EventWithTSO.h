#pragma once

#include "engine/callbacks/SubscriberList.h"
#include "framework/events/EventSO.h"
#include "framework/events/IEvent.h"

#include <utility>

namespace Tarnwick::Framework {

// A channel with a payload of type T and typed code subscribers. Dispatch(data) calls the typed
// subscribers with their own copy of the payload, then runs the payload-less steps of EventSO<>.
template <class T>
class EventSO<T> : public EventSO<>, public IEvent<T> {
public:
    using Callback = EventSO<>::Callback;
    using TypedCallback = typename IEvent<T>::Callback;

    using EventSO<>::Dispatch;
    using EventSO<>::Subscribe;
    using EventSO<>::Unsubscribe;

    void Dispatch(T data) override
    {
        OnDispatch.Invoke(data);
        EventSO<>::Dispatch();
    }
    void Subscribe(const TypedCallback& callback) override { OnDispatch.Add(callback); }
    void Unsubscribe(const TypedCallback& callback) override { OnDispatch.Remove(callback); }

    void RemoveActions() override
    {
        OnDispatch.Clear();
        EventSO<>::RemoveActions();
    }

protected:
    EventSO() = default;

private:
    Engine::SubscriberList<T> OnDispatch;
};

} // namespace Tarnwick::Framework
