/*
 * Fills the two tables that content names are resolved against: the engine's TypeRegistry with
 * listeners, dispatchers, comparers and life-cycle components, and ObserverTypes with the payload
 * and parameter types observers may name. RegisterListenerTypes is the entry point; it registers
 * the engine types, then runs the local helpers in turn. A new class of one of these groups needs
 * a line in the matching helper before content can name it.
 */
#include "framework/listeners/ListenerTypes.h"

#include "engine/EngineTypes.h"
#include "engine/assets/AssetObject.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/collections/FloatRange.h"
#include "framework/collections/IntRange.h"
#include "framework/listeners/BoolEventListener.h"
#include "framework/listeners/ComponentComparer.h"
#include "framework/listeners/ComponentEventListener.h"
#include "framework/listeners/ComponentEvents.h"
#include "framework/listeners/EventDispatcher.h"
#include "framework/listeners/EventListener.h"
#include "framework/listeners/EventsListener.h"
#include "framework/listeners/EventsObserver.h"
#include "framework/listeners/FloatEventListener.h"
#include "framework/listeners/FloatRangeEventListener.h"
#include "framework/listeners/GenericDataComparer.h"
#include "framework/listeners/IntEventDispatcher.h"
#include "framework/listeners/IntEventListener.h"
#include "framework/listeners/IntValueStateComparer.h"
#include "framework/listeners/ObserverTypes.h"
#include "framework/listeners/OnAwakeEvent.h"
#include "framework/listeners/OnDestroyEvent.h"
#include "framework/listeners/OnDisableEvent.h"
#include "framework/listeners/OnEnableEvent.h"
#include "framework/listeners/OnStartEvent.h"
#include "framework/listeners/SceneObjectComparer.h"
#include "framework/listeners/SceneObjectEventDispatcher.h"
#include "framework/listeners/SceneObjectEventListener.h"
#include "framework/listeners/StringEventListener.h"
#include "framework/listeners/StringEventTrigger.h"

#include <string>

namespace Tarnwick::Framework {

namespace {

// Listeners for one payload type go through RegisterAs, which is given the concrete class and its
// name; the others have a Register of their own. The text is the name content uses, so changing it
// breaks content written with the old one.
void RegisterListeners(Engine::TypeRegistry& registry)
{
    EventListener<>::Register(registry);
    BoolEventListener::RegisterAs<BoolEventListener>(registry, "BoolEventListener");
    IntEventListener::RegisterAs<IntEventListener>(registry, "IntEventListener");
    FloatEventListener::RegisterAs<FloatEventListener>(registry, "FloatEventListener");
    FloatRangeEventListener::RegisterAs<FloatRangeEventListener>(registry, "FloatRangeEventListener");
    StringEventListener::RegisterAs<StringEventListener>(registry, "StringEventListener");
    SceneObjectEventListener::RegisterAs<SceneObjectEventListener>(registry, "SceneObjectEventListener");
    ComponentEventListener::RegisterAs<ComponentEventListener>(registry, "ComponentEventListener");
    EventsListener::Register(registry);
    EventsObserver::Register(registry);
}

void RegisterDispatchers(Engine::TypeRegistry& registry)
{
    EventDispatcher::Register(registry);
    IntEventDispatcher::RegisterAs<IntEventDispatcher>(registry, "IntEventDispatcher");
    SceneObjectEventDispatcher::RegisterAs<SceneObjectEventDispatcher>(registry, "SceneObjectEventDispatcher");
    StringEventTrigger::Register(registry);
}

// GenericDataComparer has its own Register because it adds the method "SetData"; the others need
// only a class and a name.
void RegisterComparers(Engine::TypeRegistry& registry)
{
    GenericDataComparer::Register(registry);
    SceneObjectComparer::RegisterAs<SceneObjectComparer>(registry, "SceneObjectComparer");
    ComponentComparer::RegisterAs<ComponentComparer>(registry, "ComponentComparer");
    IntValueStateComparer::RegisterAs<IntValueStateComparer>(registry, "IntValueStateComparer");
}

void RegisterLifecycleEvents(Engine::TypeRegistry& registry)
{
    ComponentEvents::Register(registry);
    OnAwakeEvent::Register(registry);
    OnEnableEvent::Register(registry);
    OnStartEvent::Register(registry);
    OnDisableEvent::Register(registry);
    OnDestroyEvent::Register(registry);
}

// Observers look these names up for _eventDataType and _targetArgument.type, and a name that is
// not found makes Observer::Warm throw. An entry here does not make a type's fields readable by
// path: FieldPathReader finds those through TypeRegistry, where the type must be registered as a
// record.
void RegisterObservedTypes()
{
    ObserverTypes& types = ObserverTypes::Instance();
    types.Add<bool>("bool");
    types.Add<int>("int");
    types.Add<float>("float");
    types.Add<std::string>("string");
    types.Add<FloatRange>("FloatRange");
    types.Add<IntRange>("IntRange");
    // Object payloads are listed by their Ref type, since Handle compares the C++ type of the
    // payload as dispatched with that of the parameter.
    types.Add<Engine::Ref<Engine::SceneObject>>("SceneObject");
    types.Add<Engine::Ref<Engine::Component>>("Component");
    types.Add<Engine::Ref<Engine::AssetObject>>("AssetObject");
}

} // namespace

void RegisterListenerTypes()
{
    // Runs first because components registered below, such as EventsObserver, name
    // Engine::Component as their base.
    Engine::RegisterEngineTypes();
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    RegisterListeners(registry);
    RegisterDispatchers(registry);
    RegisterComparers(registry);
    RegisterLifecycleEvents(registry);
    RegisterObservedTypes();
}

} // namespace Tarnwick::Framework
