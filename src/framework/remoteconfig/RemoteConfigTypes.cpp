/*
 * Sets up reflection for remote configuration, engine types first and then the service asset, in
 * the one shared type registry.
 */
#include "framework/remoteconfig/RemoteConfigTypes.h"

#include "engine/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/remoteconfig/RemoteConfigsServiceSO.h"

namespace Tarnwick::Framework {

void RegisterRemoteConfigTypes()
{
    Engine::RegisterEngineTypes();
    RemoteConfigsServiceSO::Register(Engine::TypeRegistry::Instance());
}

} // namespace Tarnwick::Framework
