#pragma once

#include "engine/log/DebugLog.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {

// A pool of reusable objects, handed out by handle: T is a pointer, a smart pointer such as
// std::unique_ptr<X>, or a reference type such as Ref<X>, and two equal handles name the same
// object. (Scratch arrays of plain values come from ArrayPool instead.)
//
// Get() hands out a waiting object, or a new one from the factory when none waits. Release()
// runs the reset action, if any, and keeps the object for the next Get(), so a waiting object
// holds no state from its last use. Once the pool has as many objects as are out at the same
// time (or after Prewarm), Get and Release allocate nothing.
//
// A release that is refused is reported to the debug log as an error and answered with false;
// nothing else changes. Refused are: an object that is already waiting in the pool, and any
// release while no object of the pool is out. Main thread only.
template <typename T>
    requires std::movable<T> && std::equality_comparable<T>
class ObjectPool {
public:
    using Factory = std::function<T()>;
    using Reset = std::function<void(T&)>;

    // Throws std::invalid_argument when the factory is empty.
    explicit ObjectPool(Factory factory, Reset reset = {}) : _factory(std::move(factory)), _reset(std::move(reset))
    {
        if (!_factory) {
            throw std::invalid_argument("ObjectPool: the factory is empty");
        }
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get()
    {
        if (_waiting.empty()) {
            T object = _factory();
            ++_created;
            return object;
        }
        T object = std::move(_waiting.back());
        _waiting.pop_back();
        return object;
    }

    bool Release(T object)
    {
        if (CountActive() == 0) {
            DebugLog::LogError("ObjectPool::Release: no object of this pool is out; the release is ignored");
            return false;
        }
        if (std::find(_waiting.begin(), _waiting.end(), object) != _waiting.end()) {
            DebugLog::LogError("ObjectPool::Release: the object is already in the pool; the second release is ignored");
            return false;
        }
        if (_reset) {
            _reset(object);
        }
        _waiting.push_back(std::move(object));
        return true;
    }

    // Creates objects until count of them wait in the pool.
    void Prewarm(std::size_t count)
    {
        _waiting.reserve(count);
        while (_waiting.size() < count) {
            _waiting.push_back(_factory());
            ++_created;
        }
    }

    // Drops every waiting object. Objects that are out may still be released later.
    void Clear()
    {
        _created -= _waiting.size();
        _waiting.clear();
    }

    // Objects made by the pool and not dropped by Clear().
    std::size_t CountAll() const { return _created; }
    std::size_t CountActive() const { return _created - _waiting.size(); }
    std::size_t CountInactive() const { return _waiting.size(); }

private:
    Factory _factory;
    Reset _reset;
    std::vector<T> _waiting;
    std::size_t _created = 0;
};

} // namespace Tarnwick::Engine
