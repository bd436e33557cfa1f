#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/util/ObjectPool.h"

#include <compare>
#include <memory>

namespace Tarnwick::Engine {
class Scene;
class SceneObject;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// The base of spawners that hand out scene objects cloned from templates and take them back for
// reuse. A subclass decides which pools exist and how a PoolId names one; this base makes the
// pools (CreatePool) and gives every pooled object an AutoRecycler, so that an object that is
// deactivated outside the pool comes back to its spawner by itself.
class SpawnerPoolConfigSO : public Engine::AssetObject {
public:
    class AutoRecycler;

    // Names one pool of a spawner.
    struct PoolId {
        int Value = 0;

        PoolId() = default;
        explicit PoolId(int value) : Value(value) {}
        friend auto operator<=>(const PoolId&, const PoolId&) = default;
    };

    // A pooled object together with the pool it belongs to.
    struct Recyclable {
        SpawnerPoolConfigSO::PoolId PoolId;
        Engine::Ref<Engine::SceneObject> SceneObject;

        Recyclable(SpawnerPoolConfigSO::PoolId poolId, Engine::Ref<Engine::SceneObject> obj)
            : PoolId(poolId), SceneObject(std::move(obj))
        {
        }
    };

    using ScenePool = Engine::ObjectPool<Engine::Ref<Engine::SceneObject>>;

    // At most this many objects wait in one pool; one released past it is destroyed.
    static constexpr int kMaxPoolSize = 10000;

    // An active object from the pool of `original`; none when it cannot be made.
    virtual Engine::Ref<Engine::SceneObject> Get(Engine::SceneObject& original) = 0;
    // An active object from the spawner's default pool; none when it cannot be made.
    virtual Engine::Ref<Engine::SceneObject> Get() = 0;
    // Takes the object back into its pool (it is deactivated there).
    virtual void Release(Engine::SceneObject& obj) = 0;

    int InitialCollectionSize() const { return _initialCollectionSize; }

    // Registers the abstract "SpawnerPoolConfigSO" with its field "_initialCollectionSize".
    static void Register(Engine::TypeRegistry& registry);

protected:
    virtual void Release(const Recyclable& recyclable) = 0;

    // A pool of copies of `original`:
    //   - a new object is a copy of `original` (in the active scene, or in the template's own scene
    //     when that one runs and no scene is active) with an AutoRecycler naming this spawner and
    //     `poolId`;
    //   - an object handed out is activated; one taken back is deactivated (its recycler knows it
    //     is back, so that deactivation does not release it again);
    //   - a release of an object that already waits is refused; a waiting object destroyed
    //     meanwhile (with its scene) is dropped, never handed out; one released while
    //     kMaxPoolSize objects wait, and every waiting one at Clear, is destroyed;
    //   - room for `_initialCollectionSize` waiting objects is made at once.
    // A copy that cannot be made (the template is destroyed, no scene runs) is reported to the
    // debug log and handed out as none. Throws std::logic_error when this asset is not owned by a
    // shared_ptr (assets always are), since its recyclers must be able to refer to it.
    std::unique_ptr<ScenePool> CreatePool(Engine::SceneObject& original, PoolId poolId);

    // Releases `obj` as a Recyclable of its pool when it carries an AutoRecycler of this spawner;
    // false (and nothing done) otherwise.
    bool TryRecycle(Engine::SceneObject& obj);

    int _initialCollectionSize = 10;

private:
    Engine::Ref<Engine::SceneObject> MakeCopy(const Engine::Ref<Engine::SceneObject>& original, PoolId poolId);
    Engine::Scene* SceneForCopies(const Engine::SceneObject& original) const;
};

} // namespace Tarnwick::Framework
