/*
 * Gives the type registry the component's name and its single field, the list invoked on
 * disabling.
 */
#include "framework/listeners/OnDisableEvent.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void OnDisableEvent::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<OnDisableEvent, Engine::Component>("OnDisableEvent").Field("_onDisable", &OnDisableEvent::_onDisable);
}

} // namespace Tarnwick::Framework
