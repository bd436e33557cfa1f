/*
 * Gives the type registry the component's name and its single field, the list invoked on start.
 */
#include "framework/listeners/OnStartEvent.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void OnStartEvent::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<OnStartEvent, Engine::Component>("OnStartEvent").Field("_onStart", &OnStartEvent::_onStart);
}

} // namespace Tarnwick::Framework
