#pragma once

#include "engine/reflection/TypeRegistry.h"
#include "engine/time/Routine.h"
#include "framework/events/EventWithTSO.h"
#include "framework/events/IEvent.h"
#include "framework/requests/EventsChanel.h"
#include "framework/requests/EventsChanelBase.h"

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// Asks with a typed dispatch of `_requestEvent` carrying the request's data, and takes the payload
// of the next typed dispatch of `_responseEvent` as the result. Both requests are routines: Result
// is set when the routine ends, and is the zero value until then.
//
//     "_price": {"_data": "sword", "_requestEvent": {"$ref": "events/AskPrice.json"},
//                "_responseEvent": {"$ref": "events/Price.json"}}
template <class TData, class TResult, class TRequest, class TResponse>
class EventsChanel<TData, TResult, TRequest, TResponse> : public EventsChanelBase<TRequest, TResponse, TResult> {
    static_assert(std::is_base_of_v<EventSO<TData>, TRequest>, "the request channel carries TData");
    static_assert(std::is_base_of_v<EventSO<TResult>, TResponse>, "the response channel carries TResult");
    using Base = EventsChanelBase<TRequest, TResponse, TResult>;

public:
    // Request(_data).
    Engine::Routine Request() const { return Request(_data); }
    Engine::Routine Request(TData requestData) const
    {
        return Base::AskAndWait(nullptr, [requestData = std::move(requestData)](TRequest& request) {
            static_cast<IEvent<TData>&>(request).Dispatch(requestData);
        });
    }

    const TResult& Result() const { return std::get<0>(Base::StoredResult()); }

    // Registers a concrete record under `name` with "_data", "_requestEvent" and "_responseEvent".
    template <class Concrete>
    static Engine::TypeBuilder<Concrete> RegisterAs(Engine::TypeRegistry& registry, std::string name)
    {
        static_assert(std::is_base_of_v<EventsChanel, Concrete>, "the record derives from this one");
        Engine::TypeBuilder<Concrete> builder = registry.RegisterRecord<Concrete>(std::move(name));
        builder.Field("_data", static_cast<TData Concrete::*>(&EventsChanel::_data))
            .Field("_requestEvent", static_cast<Engine::Ref<TRequest> Concrete::*>(&EventsChanel::_requestEvent))
            .Field("_responseEvent", static_cast<Engine::Ref<TResponse> Concrete::*>(&EventsChanel::_responseEvent));
        return builder;
    }

protected:
    EventsChanel() = default;

private:
    TData _data{};
};

} // namespace Tarnwick::Framework
