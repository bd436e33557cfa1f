/*
 * Builds the object pools that concrete spawners draw from and leads released objects back to
 * them. CreatePool supplies the pool's callbacks: creation clones the template through MakeCopy,
 * while get and release switch the object on and off. Each copy carries an AutoRecycler with its
 * spawner and PoolId, from which TryRecycle builds the Recyclable that the subclass's Release
 * takes.
 */
#include "framework/spawner/SpawnerPoolConfigSO.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/spawner/SpawnerPoolConfigSO.AutoRecycler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

namespace {
using SceneRef = Engine::Ref<Engine::SceneObject>;

void DestroyPooled(SceneRef& obj)
{
    if (Engine::Scene* scene = obj->GetScene()) {
        scene->Destroy(*obj);
    }
}
} // namespace

std::unique_ptr<SpawnerPoolConfigSO::ScenePool> SpawnerPoolConfigSO::CreatePool(Engine::SceneObject& original,
                                                                                 PoolId poolId)
{
    const Engine::Ref<SpawnerPoolConfigSO> self(this);
    if (self.IsNone()) {
        throw std::logic_error("the spawner \"" + GetName() +
                               "\" cannot make a pool: it is destroyed or not owned by a shared_ptr");
    }
    ScenePool::Settings settings;
    settings.create = [self, template_ = SceneRef(&original), poolId]() -> SceneRef {
        // Checked again at each creation, because the spawner may have been destroyed since the
        // pool was made.
        if (self.IsNone()) {
            return {};
        }
        return self->MakeCopy(template_, poolId);
    };
    // Activation brings the recycler's OnEnable, which clears _released, so the next deactivation
    // outside the pool counts again.
    settings.onGet = [](SceneRef& obj) { obj->SetActive(true); };
    settings.onRelease = [](SceneRef& obj) {
        if (AutoRecycler* recycler = obj->GetComponent<AutoRecycler>()) {
            // Must come before SetActive, whose OnDisable would otherwise release the same object
            // a second time.
            recycler->_released = true;
        }
        obj->SetActive(false);
    };
    settings.onDestroy = DestroyPooled;
    settings.isGone = [](const SceneRef& obj) { return obj.IsNone(); };
    settings.collectionCheck = true;
    // A negative setting counts as 0: the cast alone would turn -5 into a huge capacity.
    settings.defaultCapacity = static_cast<std::size_t>(std::max(_initialCollectionSize, 0));
    settings.maxSize = kMaxPoolSize;
    return std::make_unique<ScenePool>(std::move(settings));
}

bool SpawnerPoolConfigSO::TryRecycle(Engine::SceneObject& obj)
{
    AutoRecycler* recycler = obj.GetComponent<AutoRecycler>();
    // A recycler that names another spawner is refused as well, so an object cannot enter a
    // foreign pool.
    if (recycler == nullptr || recycler->Spawner.Get() != this) {
        return false;
    }
    // The Recyclable argument selects the protected overload, and its PoolId tells the subclass
    // which pool to use.
    Release(Recyclable(recycler->PoolId, SceneRef(&obj)));
    return true;
}

SceneRef SpawnerPoolConfigSO::MakeCopy(const SceneRef& original, PoolId poolId)
{
    if (original.IsNone()) {
        Engine::DebugLog::LogError("the spawner \"" + GetName() + "\" cannot fill its pool " +
                                   std::to_string(poolId.Value) + ": the template is destroyed");
        return {};
    }
    Engine::Scene* scene = SceneForCopies(*original);
    if (scene == nullptr) {
        Engine::DebugLog::LogError("the spawner \"" + GetName() + "\" cannot copy \"" + original->GetName() +
                                   "\": no scene runs to hold the copy");
        return {};
    }
    Engine::SceneObject& copy = scene->Instantiate(*original);
    AutoRecycler* recycler = copy.GetComponent<AutoRecycler>();
    // A template that already carries a recycler can pass it on to the copy. That one is reused,
    // and both fields are overwritten below, since they may name another spawner or pool.
    if (recycler == nullptr) {
        recycler = copy.AddComponent<AutoRecycler>();
    }
    recycler->Spawner = Engine::Ref<SpawnerPoolConfigSO>(this);
    recycler->PoolId = poolId;
    return SceneRef(&copy);
}

Engine::Scene* SpawnerPoolConfigSO::SceneForCopies(const Engine::SceneObject& original) const
{
    if (Engine::Application* application = Engine::Application::Current()) {
        if (Engine::Scene* active = application->Scenes().GetActiveScene()) {
            return active;
        }
    }
    Engine::Scene* own = original.GetScene();
    // Null for a template that is in no scene or in one that is not running; MakeCopy then logs it
    // and returns none.
    return own != nullptr && own->IsRunning() ? own : nullptr;
}

void SpawnerPoolConfigSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<SpawnerPoolConfigSO, Engine::AssetObject>("SpawnerPoolConfigSO")
        .Field("_initialCollectionSize", &SpawnerPoolConfigSO::_initialCollectionSize);
}

} // namespace Tarnwick::Framework
