#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Engine {
class SceneObject;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

class SpawnerPoolConfigSO;

// A scene's door to a pooled spawner asset: spawns from and releases to `_spawnerConfig`.
class Spawner final : public Engine::Component {
public:
    // An object from the config's default pool; none (and an error logged) without a config.
    Engine::Ref<Engine::SceneObject> Spawn();
    // Gives the object back to the config; without a config an error is logged and nothing done.
    void Release(Engine::SceneObject& obj);

    const Engine::Ref<SpawnerPoolConfigSO>& SpawnerConfig() const { return _spawnerConfig; }
    void SetSpawnerConfig(Engine::Ref<SpawnerPoolConfigSO> config) { _spawnerConfig = std::move(config); }

    // Registers "Spawner" with its field "_spawnerConfig" and the methods "Spawn" and "Release"
    // (a scene object) for scene wiring.
    static void Register(Engine::TypeRegistry& registry);

private:
    bool HasConfig(const char* operation) const;

    Engine::Ref<SpawnerPoolConfigSO> _spawnerConfig;
};

} // namespace Tarnwick::Framework
