#pragma once

#include "engine/log/DebugLog.h"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <limits>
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
// A pool made from Settings also has a take step (run on every object Get hands out, new or
// reused), a destroy step (run on an object the pool lets go: one released while `maxSize`
// objects already wait, and every waiting object at Clear), a test for objects that are gone
// (a waiting object that is gone, such as a scene object destroyed with its scene, is dropped
// instead of handed out), an initial capacity and a switch for the double-release check.
//
// A release that is refused is reported to the debug log as an error and answered with false;
// nothing else changes. Refused are: an object that is already waiting in the pool (while the
// check is on), an object that is gone, and any release while no object of the pool is out.
// Main thread only.
template <typename T>
    requires std::movable<T> && std::equality_comparable<T>
class ObjectPool {
public:
    using Factory = std::function<T()>;
    using Reset = std::function<void(T&)>;
    using Step = std::function<void(T&)>;
    using GoneTest = std::function<bool(const T&)>;

    struct Settings {
        Factory create;
        Step onGet;
        Reset onRelease;
        Step onDestroy;
        GoneTest isGone;
        bool collectionCheck = true;
        std::size_t defaultCapacity = 10;
        std::size_t maxSize = 10000;
    };

    // Throws std::invalid_argument when the factory is empty.
    explicit ObjectPool(Factory factory, Reset reset = {})
        : ObjectPool(Settings{std::move(factory), {}, std::move(reset), {}, {}, true, 0,
                              std::numeric_limits<std::size_t>::max()})
    {
    }

    // Throws std::invalid_argument when the factory is empty or the maximum size is 0.
    explicit ObjectPool(Settings settings) : _settings(std::move(settings))
    {
        if (!_settings.create) {
            throw std::invalid_argument("ObjectPool: the factory is empty");
        }
        if (_settings.maxSize == 0) {
            throw std::invalid_argument("ObjectPool: the maximum size is 0, so no object could ever wait");
        }
        _waiting.reserve(std::min(_settings.defaultCapacity, _settings.maxSize));
    }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    T Get()
    {
        T object = TakeWaitingOrCreate();
        if (_settings.onGet && !IsGone(object)) {
            _settings.onGet(object);
        }
        return object;
    }

    bool Release(T object)
    {
        if (CountActive() == 0) {
            DebugLog::LogError("ObjectPool::Release: no object of this pool is out; the release is ignored");
            return false;
        }
        if (IsGone(object)) {
            DebugLog::LogError("ObjectPool::Release: the object is gone (destroyed); the release is ignored");
            return false;
        }
        if (IsWaiting(object)) {
            DebugLog::LogError("ObjectPool::Release: the object is already in the pool; the second release is ignored");
            return false;
        }
        if (_settings.onRelease) {
            _settings.onRelease(object);
            // The reset step may itself have released the object (a handler of a deactivation,
            // say): it is then kept once, not twice.
            if (IsWaiting(object)) {
                return true;
            }
        }
        if (_waiting.size() >= _settings.maxSize) {
            Destroy(object);
            --_created;
            return true;
        }
        _waiting.push_back(std::move(object));
        return true;
    }

    // Creates objects until count of them wait in the pool (never more than the maximum size).
    void Prewarm(std::size_t count)
    {
        count = std::min(count, _settings.maxSize);
        _waiting.reserve(count);
        while (_waiting.size() < count) {
            _waiting.push_back(_settings.create());
            ++_created;
        }
    }

    // Drops every waiting object, running the destroy step on each. Objects that are out may
    // still be released later.
    void Clear()
    {
        for (T& object : _waiting) {
            Destroy(object);
        }
        _created -= _waiting.size();
        _waiting.clear();
    }

    // Objects made by the pool and not let go since (by Clear, the maximum size or being gone).
    std::size_t CountAll() const { return _created; }
    std::size_t CountActive() const { return _created - _waiting.size(); }
    std::size_t CountInactive() const { return _waiting.size(); }

private:
    T TakeWaitingOrCreate()
    {
        while (!_waiting.empty()) {
            T object = std::move(_waiting.back());
            _waiting.pop_back();
            if (!IsGone(object)) {
                return object;
            }
            --_created;
        }
        T object = _settings.create();
        if (!IsGone(object)) {
            ++_created;
        }
        return object;
    }

    bool IsGone(const T& object) const { return _settings.isGone && _settings.isGone(object); }

    bool IsWaiting(const T& object) const
    {
        return _settings.collectionCheck && std::find(_waiting.begin(), _waiting.end(), object) != _waiting.end();
    }

    void Destroy(T& object)
    {
        if (_settings.onDestroy && !IsGone(object)) {
            _settings.onDestroy(object);
        }
    }

    Settings _settings;
    std::vector<T> _waiting;
    std::size_t _created = 0;
};

} // namespace Tarnwick::Engine
