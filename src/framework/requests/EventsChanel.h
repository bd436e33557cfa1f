#pragma once

#include "engine/reflection/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "framework/events/EventSO.h"
#include "framework/requests/EventsChanelBase.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// Request channels: records embedded in a component or asset that ask on one channel and go on
// when another answers (EventsChanelBase.h has the rules every form shares).
//
//   EventsChanel<TRequest, TResponse>                  no data, no result (this file)
//   EventsChanel<TResult, TRequest, TResponse>         a result (EventsChanelWithResult.h)
//   EventsChanel<TData, TResult, TRequest, TResponse>  data sent with the request, and a result
//                                                      (EventsChanelWithData.h)
//
// The plain Request continues inside the response's dispatch; a routine form (RequestAsync, and
// the data form's Request) is handed to a routine runner and ends once the response has come.
template <class... Ts>
class EventsChanel;

// Asks with a payload-less dispatch of `_requestEvent` and waits for any dispatch of
// `_responseEvent` (its payload-less audience).
//
//     "_askName": {"_requestEvent": {"$ref": "events/AskName.json"}, "_responseEvent": {"$ref": "events/NameGiven.json"}}
template <class TRequest, class TResponse>
class EventsChanel<TRequest, TResponse> : public EventsChanelBase<TRequest, TResponse> {
    using Base = EventsChanelBase<TRequest, TResponse>;

public:
    using typename Base::Continuation;

    // Subscribes for the response, then dispatches the request; continueWith (when given) runs
    // when the response comes, before Request returns if it comes during the request's dispatch.
    void Request(Continuation continueWith = nullptr) { Base::Ask(std::move(continueWith), SendRequest); }

    // The same in a routine, which ends once the response has come (checked once per frame).
    Engine::Routine RequestAsync(Continuation continueWith = nullptr) const
    {
        return Base::AskAndWait(std::move(continueWith), SendRequest);
    }

    // Registers a concrete record under `name` with "_requestEvent" and "_responseEvent".
    template <class Concrete>
    static Engine::TypeBuilder<Concrete> RegisterAs(Engine::TypeRegistry& registry, std::string name)
    {
        static_assert(std::is_base_of_v<EventsChanel, Concrete>, "the record derives from this one");
        Engine::TypeBuilder<Concrete> builder = registry.RegisterRecord<Concrete>(std::move(name));
        builder.Field("_requestEvent", static_cast<Engine::Ref<TRequest> Concrete::*>(&EventsChanel::_requestEvent))
            .Field("_responseEvent", static_cast<Engine::Ref<TResponse> Concrete::*>(&EventsChanel::_responseEvent));
        return builder;
    }

protected:
    EventsChanel() = default;

private:
    static void SendRequest(TRequest& request) { static_cast<EventSO<>&>(request).Dispatch(); }
};

} // namespace Tarnwick::Framework
