#pragma once

#include "engine/core/Ref.h"
#include "engine/log/DebugLog.h"
#include "game/ui/Pool.h"

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace Tarnwick::Game {

// Pools of copies of several templates: Get(template) takes an instance from that template's pool
// (made on first use, initial capacity 25) and remembers which pool it came from, so that
// Release(instance) gives it back there. Releasing an instance this object did not hand out (or
// one already given back) does nothing. Clear forgets every pool and instance without destroying
// any scene object.
//
// Templates and instances are told apart by identity. A template destroyed since its pool was made
// gets a new pool if another object later takes its place in memory, and a destroyed instance is
// never mistaken for a new one. Main thread only.
template <class T>
class MultPool {
public:
    static constexpr std::size_t DefaultBuckets = 4;
    static constexpr std::size_t DefaultInstanceCapacity = 25;

    explicit MultPool(std::size_t initialBuckets = DefaultBuckets,
                      std::size_t initialInstanceCapacity = DefaultInstanceCapacity)
    {
        _poolsDict.reserve(initialBuckets);
        _trackInstanceDict.reserve(initialInstanceCapacity);
    }

    MultPool(const MultPool&) = delete;
    MultPool& operator=(const MultPool&) = delete;

    // An active instance of the template; none (reported) for a none template or when no copy
    // can be made.
    Engine::Ref<T> Get(const Engine::Ref<T>& prefab)
    {
        if (prefab.IsNone()) {
            Engine::DebugLog::LogError("MultPool::Get: the template is none or destroyed; no instance is handed out");
            return {};
        }
        const std::shared_ptr<Pool<T>>& pool = PoolOf(prefab);
        Engine::Ref<T> instance = pool->Get();
        if (!instance.IsNone()) {
            _trackInstanceDict[instance.Get()] = Tracked{instance, pool};
        }
        return instance;
    }

    void Release(const Engine::Ref<T>& instance)
    {
        const auto found = _trackInstanceDict.find(instance.Get());
        if (instance.IsNone() || found == _trackInstanceDict.end() || found->second.instance != instance) {
            return;
        }
        const std::shared_ptr<Pool<T>> pool = std::move(found->second.pool);
        _trackInstanceDict.erase(found);
        pool->Release(instance);
    }

    void Clear()
    {
        _poolsDict.clear();
        _trackInstanceDict.clear();
    }

    std::size_t PoolCount() const { return _poolsDict.size(); }
    std::size_t TrackedCount() const { return _trackInstanceDict.size(); }

private:
    struct Tracked {
        Engine::Ref<T> instance;
        // Shared, so that an instance still out can go back to a pool its template has outlived.
        std::shared_ptr<Pool<T>> pool;
    };

    const std::shared_ptr<Pool<T>>& PoolOf(const Engine::Ref<T>& prefab)
    {
        std::shared_ptr<Pool<T>>& pool = _poolsDict[prefab.Get()];
        if (pool == nullptr || pool->GetPrefab() != prefab) {
            pool = std::make_shared<Pool<T>>(prefab, Pool<T>::DefaultCapacity);
        }
        return pool;
    }

    std::unordered_map<const T*, std::shared_ptr<Pool<T>>> _poolsDict;
    std::unordered_map<const T*, Tracked> _trackInstanceDict;
};

} // namespace Tarnwick::Game
