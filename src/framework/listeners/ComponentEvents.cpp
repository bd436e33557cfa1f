/*
 * Exposes the component's callback lists as fields, so that content can fill them; no method is
 * registered, since the lifecycle overrides are what invoke them.
 */
#include "framework/listeners/ComponentEvents.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void ComponentEvents::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<ComponentEvents, Engine::Component>("ComponentEvents")
        .Field("_onAwake", &ComponentEvents::_onAwake)
        .Field("_onEnable", &ComponentEvents::_onEnable)
        .Field("_onStart", &ComponentEvents::_onStart)
        .Field("_onDisable", &ComponentEvents::_onDisable)
        .Field("_onDestroy", &ComponentEvents::_onDestroy);
}

} // namespace Tarnwick::Framework
