#pragma once

#include "engine/core/Ref.h"
#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/util/ObjectPool.h"

#include <cstddef>
#include <string>
#include <type_traits>

namespace Tarnwick::Game {

// A pool of copies of one template component. A new instance is a copy of the template's scene
// object: in the template's own scene when that one runs (a template object kept in the scene),
// otherwise in the running application's active scene. Every instance handed out, new or reused,
// has its scene object activated; a released one stays as it is (the pool does nothing to it), so
// the caller hides it if it should be hidden.
//
// A release of an instance already waiting in the pool is refused and reported; an instance
// destroyed while it waits is dropped, never handed out. When no copy can be made (no template,
// no running scene) Get reports it and hands out none. Main thread only.
template <class T>
    requires std::is_base_of_v<Engine::Component, T>
class Pool {
public:
    static constexpr std::size_t DefaultCapacity = 25;
    static constexpr std::size_t MaxSize = 10000;

    explicit Pool(Engine::Ref<T> prefab, std::size_t initialCapacity = DefaultCapacity)
        : _pool(Settings(initialCapacity)), _prefab(std::move(prefab))
    {
    }

    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    // A waiting instance, or a new copy of the template; its scene object is active.
    Engine::Ref<T> Get() { return _pool.Get(); }
    // Keeps the instance for a later Get; false (reported) when it is refused.
    bool Release(const Engine::Ref<T>& instance) { return _pool.Release(instance); }

    const Engine::Ref<T>& GetPrefab() const { return _prefab; }
    std::size_t CountAll() const { return _pool.CountAll(); }
    std::size_t CountActive() const { return _pool.CountActive(); }
    std::size_t CountInactive() const { return _pool.CountInactive(); }

private:
    using ObjectPool = Engine::ObjectPool<Engine::Ref<T>>;

    typename ObjectPool::Settings Settings(std::size_t initialCapacity)
    {
        typename ObjectPool::Settings settings;
        settings.create = [this] { return CreateInstance(); };
        settings.onGet = [](Engine::Ref<T>& instance) { instance->GetSceneObject().SetActive(true); };
        settings.isGone = [](const Engine::Ref<T>& instance) { return instance.IsNone(); };
        settings.collectionCheck = true;
        settings.defaultCapacity = initialCapacity;
        settings.maxSize = MaxSize;
        return settings;
    }

    Engine::Ref<T> CreateInstance() const
    {
        const T* prefab = _prefab.Get();
        if (prefab == nullptr) {
            Engine::DebugLog::LogError("Pool: the template is none or destroyed; no instance is made");
            return {};
        }
        Engine::Scene* scene = SceneForCopies(prefab->GetSceneObject());
        if (scene == nullptr) {
            Engine::DebugLog::LogError("Pool: no scene runs to hold a copy of \"" + prefab->GetObjectName() + "\"");
            return {};
        }
        Engine::SceneObject& copy = scene->Instantiate(prefab->GetSceneObject());
        return Engine::Ref<T>(copy.template GetComponent<T>());
    }

    static Engine::Scene* SceneForCopies(const Engine::SceneObject& original)
    {
        Engine::Scene* own = original.GetScene();
        if (own != nullptr && own->IsRunning()) {
            return own;
        }
        Engine::Application* application = Engine::Application::Current();
        return application == nullptr ? nullptr : application->Scenes().GetActiveScene();
    }

    ObjectPool _pool;
    Engine::Ref<T> _prefab;
};

} // namespace Tarnwick::Game
