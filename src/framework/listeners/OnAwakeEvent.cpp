/*
 * Describes the component to the type registry, with its callback list as the one registered
 * field.
 */
#include "framework/listeners/OnAwakeEvent.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void OnAwakeEvent::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<OnAwakeEvent, Engine::Component>("OnAwakeEvent").Field("_onAwake", &OnAwakeEvent::_onAwake);
}

} // namespace Tarnwick::Framework
