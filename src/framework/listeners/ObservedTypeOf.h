/*
 * Bridges a payload type chosen at compile time to the type-neutral interface observers use at run
 * time. Each instantiation asks the channel whether it also implements IEvent<T>, and both
 * directions pass it the handler from the observer's HandlerFor<T>.
 */
#pragma once

#include "engine/callbacks/CallbackPayload.h"
#include "framework/events/EventSO.h"
#include "framework/events/IEvent.h"
#include "framework/listeners/EventsObserver.Observer.h"
#include "framework/listeners/ObservedType.h"

#include <string>
#include <utility>

namespace Tarnwick::Framework {

// The observed type T: observers of channels carrying a T subscribe Observer::Handler<T>.
template <class T>
class ObservedTypeOf final : public ObservedType {
public:
    explicit ObservedTypeOf(std::string name)
        : ObservedType(std::move(name), typeid(T), Engine::CallbackPayload::Of<T>())
    {
    }

    bool Subscribe(EventSO<>& channel, EventsObserver::Observer& observer) const override
    {
        // A cast across to IEvent<T> yields null when the channel does not implement it, so a
        // mismatch becomes a false result and not an error.
        auto* typed = dynamic_cast<IEvent<T>*>(&channel);
        if (typed == nullptr) {
            return false;
        }
        typed->Subscribe(observer.template HandlerFor<T>());
        return true;
    }

    void Unsubscribe(EventSO<>& channel, EventsObserver::Observer& observer) const override
    {
        if (auto* typed = dynamic_cast<IEvent<T>*>(&channel)) {
            typed->Unsubscribe(observer.template HandlerFor<T>());
        }
    }
};

} // namespace Tarnwick::Framework
