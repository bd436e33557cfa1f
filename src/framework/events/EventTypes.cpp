/*
 * Registers the event types with the type registry in three groups: channels, then the fields that
 * refer to them, then the generic event types. Types that need more than the shared template
 * registration bring their own Register; the others go through the RegisterAs inherited from their
 * channel or field base.
 */
#include "framework/events/EventTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/events/BoolEventSO.h"
#include "framework/events/BooleanEventField.h"
#include "framework/events/ComponentEventSO.h"
#include "framework/events/EventField.h"
#include "framework/events/EventSO.h"
#include "framework/events/FloatEventField.h"
#include "framework/events/FloatEventSO.h"
#include "framework/events/FloatRangeEventSO.h"
#include "framework/events/GameEventSO.h"
#include "framework/events/GenericEventListener.h"
#include "framework/events/GenericEventSettingsSO.h"
#include "framework/events/IntEventField.h"
#include "framework/events/IntEventSO.h"
#include "framework/events/SceneObjectEventSO.h"
#include "framework/events/StringEventSO.h"
#include "framework/events/legacy/GenericEvent.h"
#include "framework/events/legacy/GenericEventListener.h"

namespace Tarnwick::Framework {

namespace {
void RegisterChannels(Engine::TypeRegistry& registry)
{
    // Comes first because the channels below name EventSO<> as their base when they register.
    EventSO<>::Register(registry);
    // Adds no members of its own, so it needs only the name and the base; "onDispatch" and
    // "Dispatch" are registered on EventSO.
    registry.RegisterObject<GameEventSO, EventSO<>>("GameEventSO");
    BoolEventSO::RegisterAs<BoolEventSO>(registry, "BoolEventSO");
    IntEventSO::RegisterAs<IntEventSO>(registry, "IntEventSO");
    FloatEventSO::RegisterAs<FloatEventSO>(registry, "FloatEventSO");
    StringEventSO::RegisterAs<StringEventSO>(registry, "StringEventSO");
    // Uses its own Register, since it adds "_range" to what RegisterAs gives a typed channel.
    FloatRangeEventSO::Register(registry);
    SceneObjectEventSO::RegisterAs<SceneObjectEventSO>(registry, "SceneObjectEventSO");
    ComponentEventSO::RegisterAs<ComponentEventSO>(registry, "ComponentEventSO");
}

void RegisterFields(Engine::TypeRegistry& registry)
{
    EventField::RegisterAs<EventField>(registry, "EventField");
    BooleanEventField::Register(registry);
    IntEventField::RegisterAs<IntEventField>(registry, "IntEventField");
    FloatEventField::RegisterAs<FloatEventField>(registry, "FloatEventField");
}

void RegisterGenericEvents(Engine::TypeRegistry& registry)
{
    GenericEventSettingsSO::Register(registry);
    GenericEventListener::Register(registry);
    Legacy::GenericEvent<>::Register(registry);
    Legacy::GenericEventListener::Register(registry);
}
} // namespace

void RegisterEventTypes(Engine::TypeRegistry& registry)
{
    // Channels precede fields, so the channel types behind each "_event" reference are already
    // registered.
    RegisterChannels(registry);
    RegisterFields(registry);
    RegisterGenericEvents(registry);
}

} // namespace Tarnwick::Framework
