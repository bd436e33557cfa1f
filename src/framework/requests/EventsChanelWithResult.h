#pragma once

#include "engine/reflection/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "framework/events/EventSO.h"
#include "framework/events/EventWithTSO.h"
#include "framework/requests/EventsChanel.h"
#include "framework/requests/EventsChanelBase.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// Asks with a payload-less dispatch of `_requestEvent` and takes the payload of the next typed
// dispatch of `_responseEvent` as the result.
//
// Result is the zero value until a request sets it: the plain Request sets it when it returns (to
// the response's payload when the response came during the request's dispatch, else to the zero
// value; a later response reaches the continuation only), the routine when it ends.
template <class TResult, class TRequest, class TResponse>
class EventsChanel<TResult, TRequest, TResponse> : public EventsChanelBase<TRequest, TResponse, TResult> {
    static_assert(std::is_base_of_v<EventSO<TResult>, TResponse>, "the response channel carries TResult");
    using Base = EventsChanelBase<TRequest, TResponse, TResult>;

public:
    using typename Base::Continuation;

    void Request(Continuation continueWith = nullptr)
    {
        Base::StoreResult(*Base::Ask(std::move(continueWith), SendRequest));
    }

    Engine::Routine RequestAsync(Continuation continueWith = nullptr) const
    {
        return Base::AskAndWait(std::move(continueWith), SendRequest);
    }

    const TResult& Result() const { return std::get<0>(Base::StoredResult()); }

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
