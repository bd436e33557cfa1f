/*
 * Turns an observer's text fields into a live subscription, and each dispatch into a method call.
 * Warm resolves the types, component and method once and caches them, then subscribes a handler;
 * Handle picks the argument and CallTarget makes the call from that cache. Type names that do not
 * resolve fail in Warm, while a missing component or method is reported when a dispatch arrives.
 * Dispose works from the type and channel recorded at subscription, not from the current fields.
 */
#include "framework/listeners/EventsObserver.Observer.h"

#include "engine/callbacks/CallbackPayload.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/listeners/FieldPathReader.h"
#include "framework/listeners/MethodLookup.h"
#include "framework/listeners/ObserverTypes.h"

#include <memory>
#include <stdexcept>

namespace Tarnwick::Framework {

namespace {

const ObservedType& ResolveObservedType(const std::string& text, const char* field, const std::string& observer)
{
    const ObservedType* type = ObserverTypes::Instance().Find(text);
    if (type == nullptr) {
        throw std::invalid_argument(observer + ": " + field + " \"" + text + "\" names no observed type");
    }
    return *type;
}

// The type must also be a component type, so a name registered for something else is rejected just
// like an unknown one.
const Engine::TypeInfo& ResolveComponentType(const std::string& text, const std::string& observer)
{
    const Engine::TypeInfo* type = Engine::TypeRegistry::Instance().Find(ObserverTypes::NameIn(text));
    const Engine::TypeInfo* component = Engine::TypeRegistry::Instance().Find<Engine::Component>();
    if (type == nullptr || !type->IsA(*component)) {
        throw std::invalid_argument(observer + ": _targetScriptType \"" + text + "\" names no registered component type");
    }
    return *type;
}

// Takes the first match in the target's component order, and a component of a derived type matches
// too. No match gives an empty reference, which CallTarget reports on dispatch.
Engine::Ref<Engine::Component> FindComponent(const Engine::SceneObject& target, const Engine::TypeInfo& type)
{
    for (const auto& component : target.Components()) {
        if (!component->IsDestroyed() && component->GetTypeInfo().IsA(type)) {
            return Engine::Ref<Engine::Component>(component);
        }
    }
    return nullptr;
}

// The method named `name` of `type` (or its bases, the most derived first) whose one parameter
// receives `parameter`, or nullptr.
const Engine::MethodInfo* FindMethod(const Engine::TypeInfo& type, const std::string& name, const ObservedType& parameter)
{
    return MethodLookup::Find(type, name, [&parameter](const Engine::MethodInfo& method) {
        return method.HasArgument() && parameter.IsReceivedBy(method.ArgumentType());
    });
}

} // namespace

void EventsObserver::Observer::Warm()
{
    Dispose();
    EventSO<>* channel = _event.Get();
    Engine::SceneObject* target = _target.Get();
    if (channel == nullptr || target == nullptr) {
        return;
    }
    // Runs before subscribing because the handler reads the cached types on each dispatch; if it
    // throws, nothing has been subscribed yet.
    CacheTypes(*target);
    SetUpHandler(*channel);
}

void EventsObserver::Observer::Dispose()
{
    const ObservedType* type = _subscribedType;
    // Cleared before the work below, so a second Dispose returns at once.
    _subscribedType = nullptr;
    if (type == nullptr) {
        return;
    }
    if (EventSO<>* channel = _subscribedChannel.Get()) {
        type->Unsubscribe(*channel, *this);
    }
    _subscribedChannel.Reset();
}

void EventsObserver::Observer::CacheTypes(Engine::SceneObject& target)
{
    const std::string observer = Describe();
    _targetMethodType = &ResolveObservedType(_targetArgument.type, "_targetArgument.type", observer);
    _targetComponentType = &ResolveComponentType(_targetScriptType, observer);
    _targetComponent = FindComponent(target, *_targetComponentType);
    // The search starts at the named type, not at the found component's own type, so a method that
    // only a subclass registers is not found.
    _targetMethodInfo = FindMethod(*_targetComponentType, _targetMethod, *_targetMethodType);
}

void EventsObserver::Observer::SetUpHandler(EventSO<>& channel)
{
    const ObservedType& payload = ResolveObservedType(_eventDataType, "_eventDataType", Describe());
    if (!payload.Subscribe(channel, *this)) {
        throw std::invalid_argument(Describe() + ": the channel \"" + channel.GetName() + "\" (" +
                                    channel.GetTypeInfo().Name() + ") does not carry " + payload.Name());
    }
    // Recorded only after Subscribe succeeded, so a refused channel leaves IsSubscribed() false
    // and Dispose with nothing to undo.
    _subscribedType = &payload;
    _subscribedChannel = Engine::Ref<EventSO<>>(&channel);
}

void EventsObserver::Observer::Handle(const Engine::Value& data, const void* address, std::type_index type)
{
    const std::vector<std::string>& path = _targetArgument.methodPathArray;
    // With a FloatRange payload, a float parameter and the path ["range", "max"], the types differ
    // and the path has two names, so reading starts at index 1 and passes the field "max". If the
    // method took a FloatRange, the path would be ignored.
    if (type != _targetMethodType->CppType() && path.size() >= 2) {
        CallTarget(FieldPathReader::Read({data, address, type}, path, 1));
    } else {
        CallTarget(data);
    }
    // Reached only when the call returned normally: an exception from CallTarget skips the list.
    _onTrigger.Invoke();
}

void EventsObserver::Observer::CallTarget(const Engine::Value& argument) const
{
    const std::shared_ptr<Engine::Component> component = _targetComponent.Lock();
    if (!component) {
        throw std::invalid_argument(Describe() + ": the target has no live " + _targetComponentType->Name() + " component");
    }
    if (_targetMethodInfo == nullptr) {
        throw std::invalid_argument(Describe() + ": " + _targetComponentType->Name() + " has no registered method \"" +
                                    _targetMethod + "\" taking " + _targetMethodType->Name());
    }
    // The method may be registered by a base of the component type, so the instance is obtained
    // through the type that owns the method.
    _targetMethodInfo->Invoke(_targetMethodInfo->Owner().InstanceOf(*component), argument);
}

std::string EventsObserver::Observer::Describe() const
{
    const Engine::SceneObject* target = _target.Get();
    return "the observer calling " + _targetScriptType + "." + _targetMethod + " on \"" +
           (target != nullptr ? target->GetName() : std::string("none")) + "\"";
}

void EventsObserver::Observer::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<Observer>("EventsObserver.Observer")
        .Field("_event", &Observer::_event)
        .Field("_target", &Observer::_target)
        .Field("_onTrigger", &Observer::_onTrigger)
        .Field("_eventDataType", &Observer::_eventDataType)
        .Field("_targetMethod", &Observer::_targetMethod)
        .Field("_targetScriptType", &Observer::_targetScriptType)
        .Field("_targetArgument", &Observer::_targetArgument);
}

} // namespace Tarnwick::Framework
