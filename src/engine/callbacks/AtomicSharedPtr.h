#pragma once

#include <memory>

namespace Tarnwick::Engine {

// A shared_ptr that is read and replaced atomically. This is the one place that uses the
// atomic free functions for shared_ptr; std::atomic<std::shared_ptr<T>> is not available on
// every standard library the engine builds with.
template <typename T>
class AtomicSharedPtr {
public:
    AtomicSharedPtr() = default;
    AtomicSharedPtr(const AtomicSharedPtr&) = delete;
    AtomicSharedPtr& operator=(const AtomicSharedPtr&) = delete;

    std::shared_ptr<T> Load() const { return std::atomic_load(&_value); }

    void Store(std::shared_ptr<T> desired) { std::atomic_store(&_value, std::move(desired)); }

    // Replaces the value with desired if it still is expected; otherwise copies the current
    // value into expected and returns false.
    bool CompareExchange(std::shared_ptr<T>& expected, std::shared_ptr<T> desired)
    {
        return std::atomic_compare_exchange_strong(&_value, &expected, std::move(desired));
    }

private:
    std::shared_ptr<T> _value;
};

} // namespace Tarnwick::Engine
