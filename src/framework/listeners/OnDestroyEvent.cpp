/*
 * Gives the type registry the component's name and its single field, the list invoked on
 * destruction.
 */
#include "framework/listeners/OnDestroyEvent.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void OnDestroyEvent::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<OnDestroyEvent, Engine::Component>("OnDestroyEvent").Field("_onDestroy", &OnDestroyEvent::_onDestroy);
}

} // namespace Tarnwick::Framework
