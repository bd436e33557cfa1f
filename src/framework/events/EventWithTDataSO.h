#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/events/EventWithTSO.h"

#include <string>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// A channel with a payload of type T and a bindable list H (a BindableCallbackList<T>) that
// content binds: Dispatch(data) invokes onDispatchWithData first, then the steps of EventSO<T>.
// A list without entries or listeners ("unassigned") does nothing.
template <class T, class H>
class EventSO<T, H> : public EventSO<T> {
    static_assert(std::is_base_of_v<Engine::BindableCallbackList<T>, H>, "H is a bindable callback list taking T");

public:
    using EventSO<T>::Dispatch;

    void Dispatch(T data) override
    {
        onDispatchWithData.Invoke(data);
        EventSO<T>::Dispatch(std::move(data));
    }

    void RemoveActions() override
    {
        onDispatchWithData.RemoveAllListeners();
        EventSO<T>::RemoveActions();
    }

    // Registers a concrete channel under `name` with EventSO as its base and the field
    // "onDispatchWithData"; returns the builder for the channel's own members.
    template <class Concrete>
    static Engine::TypeBuilder<Concrete> RegisterAs(Engine::TypeRegistry& registry, std::string name)
    {
        static_assert(std::is_base_of_v<EventSO, Concrete>, "the channel derives from this one");
        Engine::TypeBuilder<Concrete> builder = registry.RegisterObject<Concrete, EventSO<>>(std::move(name));
        builder.Field("onDispatchWithData", static_cast<H Concrete::*>(&EventSO::onDispatchWithData));
        return builder;
    }

protected:
    EventSO() = default;

    H onDispatchWithData;
};

} // namespace Tarnwick::Framework
