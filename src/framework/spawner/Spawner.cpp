/*
 * Forwards spawn and release calls from a scene component to the pool config it refers to. Both go
 * through HasConfig first, which logs and refuses when the reference is none, so the config is not
 * dereferenced then. Register exposes the same two calls to the type registry.
 */
#include "framework/spawner/Spawner.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "framework/spawner/SpawnerPoolConfigSO.h"

#include <string>

namespace Tarnwick::Framework {

Engine::Ref<Engine::SceneObject> Spawner::Spawn()
{
    if (!HasConfig("spawn")) {
        return {};
    }
    // Can still be none, when the config is set but cannot make an object.
    return _spawnerConfig->Get();
}

void Spawner::Release(Engine::SceneObject& obj)
{
    if (HasConfig("release")) {
        _spawnerConfig->Release(obj);
    }
}

// The operation completes the log message, as in: Spawner on "Door" cannot spawn.
bool Spawner::HasConfig(const char* operation) const
{
    if (_spawnerConfig.IsNone()) {
        Engine::DebugLog::LogError("Spawner on \"" + GetObjectName() + "\" cannot " + operation +
                                   ": _spawnerConfig is not set");
        return false;
    }
    return true;
}

void Spawner::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<Spawner, Engine::Component>("Spawner")
        .Field("_spawnerConfig", &Spawner::_spawnerConfig)
        .Method("Spawn", &Spawner::Spawn)
        .MethodFn<void, Engine::Ref<Engine::SceneObject>>("Release",
                                                          [](Spawner& self, const Engine::Ref<Engine::SceneObject>& obj) {
                                                              // Release takes a C++ reference, so a none argument
                                                              // from scene wiring has to be stopped before it is
                                                              // dereferenced below.
                                                              if (obj.IsNone()) {
                                                                  Engine::DebugLog::LogError(
                                                                      "Spawner on \"" + self.GetObjectName() +
                                                                      "\" cannot release none");
                                                                  return;
                                                              }
                                                              self.Release(*obj);
                                                          });
}

} // namespace Tarnwick::Framework
