#pragma once

#include "engine/callbacks/BindableCallbackList.h"
#include "engine/callbacks/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/EventSO.h"
#include "framework/listeners/EventsObserver.TargetArgument.h"
#include "framework/listeners/EventsObserver.h"

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Tarnwick::Engine {
class MethodInfo;
class TypeInfo;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

class ObservedType;

// One observed channel: on every typed dispatch of `_event` it calls the method `_targetMethod`
// of the `_targetScriptType` component on `_target`, then invokes `_onTrigger`.
//
//     {"_event": {"$ref": "events/Score.json"}, "_target": {"$ref": "#label"},
//      "_eventDataType": "int", "_targetScriptType": "ScoreLabel", "_targetMethod": "Show",
//      "_targetArgument": {"methodPath": "score", "type": "int", "methodPathArray": ["score"]}}
//
// Warm() resolves the names and subscribes the handler: the parameter type (`_targetArgument.type`)
// and the payload type (`_eventDataType`) through ObserverTypes, the component type through the
// type registry, then the component on the target and its method of that name whose one parameter
// receives the parameter type. A name that does not resolve, or a channel that does not carry the
// payload type, throws std::invalid_argument and subscribes nothing. An observer without a channel
// or a target does nothing.
//
// The handler passes the payload itself when the method takes the payload type, or when the path
// has fewer than two names; otherwise the value its names after the first reach inside the payload
// (FieldPathReader). A component missing from the target (or destroyed since), a method that was
// not found, or a path that does not lead anywhere fails each dispatch with std::invalid_argument;
// exceptions from the method or the list reach the dispatcher.
class EventsObserver::Observer {
public:
    // Resolves the names and subscribes; an observer that is subscribed already is disposed first,
    // so it never holds two subscriptions.
    void Warm();
    // Takes back what Warm subscribed, on the channel it subscribed to; nothing when it subscribed
    // nothing or that channel's asset is gone.
    void Dispose();
    bool IsSubscribed() const { return _subscribedType != nullptr; }

    // The handler for payloads of type P, as subscribed to the channel.
    template <class P>
    void Handler(P data)
    {
        Handle(Engine::Value::Of(data), &data, typeid(P));
    }

    // The handler bound to this observer; made again, it equals the one made before.
    template <class P>
    Engine::Delegate<void(P)> HandlerFor()
    {
        return Engine::Delegate<void(P)>::template Bind<&Observer::Handler<P>>(this);
    }

    const TargetArgument& GetTargetArgument() const { return _targetArgument; }
    TargetArgument& GetTargetArgument() { return _targetArgument; }

    static void Register(Engine::TypeRegistry& registry);

private:
    void CacheTypes(Engine::SceneObject& target);
    void SetUpHandler(EventSO<>& channel);
    void Handle(const Engine::Value& data, const void* address, std::type_index type);
    void CallTarget(const Engine::Value& argument) const;
    std::string Describe() const;

    Engine::Ref<EventSO<>> _event;
    Engine::Ref<Engine::SceneObject> _target;
    Engine::BindableCallbackList<> _onTrigger;
    std::string _eventDataType;
    std::string _targetMethod;
    std::string _targetScriptType;
    TargetArgument _targetArgument;

    // Resolved by Warm.
    const ObservedType* _targetMethodType = nullptr;
    const Engine::TypeInfo* _targetComponentType = nullptr;
    Engine::Ref<Engine::Component> _targetComponent;
    const Engine::MethodInfo* _targetMethodInfo = nullptr;
    // What Warm subscribed: the payload type (whose handler was subscribed) and the channel.
    const ObservedType* _subscribedType = nullptr;
    Engine::Ref<EventSO<>> _subscribedChannel;
};

} // namespace Tarnwick::Framework
