/*
 * Describes the listener component to content: first the record pairing an event id with its
 * callbacks, then the component whose "_listeners" holds those records.
 */
#include "framework/events/GenericEventListener.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void GenericEventListener::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<Listener>("GenericEventListener.Listener")
        .Field("EventID", &Listener::EventID)
        .Field("OnTrigger", &Listener::OnTrigger);
    registry.RegisterObject<GenericEventListener, Engine::Component>("GenericEventListener")
        .Field("_listeners", &GenericEventListener::_listeners);
}

} // namespace Tarnwick::Framework
