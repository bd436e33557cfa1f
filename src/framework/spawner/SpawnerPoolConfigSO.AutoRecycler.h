#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/spawner/SpawnerPoolConfigSO.h"

namespace Tarnwick::Framework {

// Rides on every pooled object and sends it back to its spawner when the object is deactivated
// (or the recycler disabled) outside the pool: once per trip, since the pool's own deactivation
// marks it released first. Destroying the object returns nothing: a destroyed object cannot be
// reused.
class SpawnerPoolConfigSO::AutoRecycler final : public Engine::Component {
public:
    Engine::Ref<SpawnerPoolConfigSO> Spawner;
    SpawnerPoolConfigSO::PoolId PoolId;

    bool IsReleased() const { return _released; }

    // Registers "SpawnerPoolConfigSO.AutoRecycler" (for cloning; its fields are set at run time).
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class SpawnerPoolConfigSO;

    // OnDisable runs both when the object goes inactive and just before it is destroyed; only in
    // the second case is the recycler still enabled and its object still active.
    bool IsBeingDestroyed() const;

    bool _released = false;
};

} // namespace Tarnwick::Framework
