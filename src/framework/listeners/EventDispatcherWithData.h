#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/EventWithTDataSO.h"
#include "framework/listeners/IEventDispatcher.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Tarnwick::Framework {

// Dispatches a typed channel: Dispatch(data) runs the channel's typed dispatch with `data`, then
// invokes `_onDispatch` with it; Dispatch() does the same with the stored `_data`. Content calls
// them as "DispatchData" (with the payload or a constant) and "Dispatch".
//
// The channel is required: without it (or with its asset gone) a dispatch throws std::logic_error
// naming the dispatcher, and `_onDispatch` is not invoked.
//
// A payload type adds its dispatcher with no members of its own and registers it with RegisterAs:
//
//     class IntEventDispatcher final : public EventDispatcherWithData<int, IntEventSO, IntBindingEvent> {};
//     {"$type": "IntEventDispatcher", "_event": {"$ref": "events/Score.json"}, "_data": 4}
template <class TData, class TEvent, class TBindingEvent>
class EventDispatcherWithData : public Engine::Component, public IEventDispatcher {
    static_assert(std::is_base_of_v<EventSO<TData, TBindingEvent>, TEvent>, "TEvent is a channel carrying TData with TBindingEvent");
    static_assert(std::is_base_of_v<Engine::BindableCallbackList<TData>, TBindingEvent>,
                  "TBindingEvent is a bindable callback list taking TData");

public:
    void Dispatch() override { Dispatch(_data); }

    void Dispatch(TData data)
    {
        const std::shared_ptr<TEvent> channel = _event.Lock();
        if (!channel) {
            throw std::logic_error(GetTypeInfo().Name() + " on \"" + GetObjectName() +
                                   "\" has no channel: _event is not set or its asset is gone");
        }
        channel->Dispatch(data);
        _onDispatch.Invoke(data);
    }

    // Registers a concrete dispatcher under `name` with the fields "_event", "_data" and
    // "_onDispatch" and the methods "Dispatch" and "DispatchData".
    template <class Concrete>
    static Engine::TypeBuilder<Concrete> RegisterAs(Engine::TypeRegistry& registry, std::string name)
    {
        static_assert(std::is_base_of_v<EventDispatcherWithData, Concrete>, "the dispatcher derives from this one");
        Engine::TypeBuilder<Concrete> builder = registry.RegisterObject<Concrete, Engine::Component>(std::move(name));
        builder.Field("_event", static_cast<Engine::Ref<TEvent> Concrete::*>(&EventDispatcherWithData::_event))
            .Field("_data", static_cast<TData Concrete::*>(&EventDispatcherWithData::_data))
            .Field("_onDispatch", static_cast<TBindingEvent Concrete::*>(&EventDispatcherWithData::_onDispatch))
            .Method("Dispatch", static_cast<void (EventDispatcherWithData::*)()>(&EventDispatcherWithData::Dispatch))
            .Method("DispatchData", static_cast<void (EventDispatcherWithData::*)(TData)>(&EventDispatcherWithData::Dispatch));
        return builder;
    }

protected:
    EventDispatcherWithData() = default;

private:
    Engine::Ref<TEvent> _event;
    TData _data{};
    TBindingEvent _onDispatch;
};

} // namespace Tarnwick::Framework
