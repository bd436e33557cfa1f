/*
 * Turns the deactivation of a pooled object into one release to its spawner. OnEnable clears
 * _released, and the pool or OnDisable sets it.
 */
#include "framework/spawner/SpawnerPoolConfigSO.AutoRecycler.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace Tarnwick::Framework {

void SpawnerPoolConfigSO::AutoRecycler::OnEnable()
{
    _released = false;
}

void SpawnerPoolConfigSO::AutoRecycler::OnDisable()
{
    if (_released || IsBeingDestroyed()) {
        return;
    }
    // Set before the call, so a disable during the release returns at the check above.
    _released = true;
    // The lock keeps the spawner alive throughout the release.
    if (const std::shared_ptr<SpawnerPoolConfigSO> spawner = Spawner.Lock()) {
        spawner->Release(GetSceneObject());
    }
}

bool SpawnerPoolConfigSO::AutoRecycler::IsBeingDestroyed() const
{
    return IsEnabled() && GetSceneObject().IsActiveInHierarchy();
}

void SpawnerPoolConfigSO::AutoRecycler::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<AutoRecycler, Engine::Component>("SpawnerPoolConfigSO.AutoRecycler");
}

} // namespace Tarnwick::Framework
