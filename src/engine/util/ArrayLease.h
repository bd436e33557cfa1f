#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {

template <typename T>
class ArrayPool;

// A buffer rented from an ArrayPool. Move-only; gives the buffer back to its pool when it is
// destroyed, or earlier through Return(). Length() is the length that was asked for and never
// changes while rented; Capacity() may be larger. A fresh lease holds value-initialised
// elements (T{}). A lease must not outlive the pool it came from.
template <typename T>
class ArrayLease {
public:
    ArrayLease() = default;
    ArrayLease(const ArrayLease&) = delete;
    ArrayLease& operator=(const ArrayLease&) = delete;

    ArrayLease(ArrayLease&& other) noexcept : _pool(std::exchange(other._pool, nullptr)), _buffer(std::move(other._buffer))
    {
        other._buffer = std::vector<T>();
    }

    ArrayLease& operator=(ArrayLease&& other) noexcept
    {
        if (this != &other) {
            Return();
            _pool = std::exchange(other._pool, nullptr);
            _buffer = std::move(other._buffer);
            other._buffer = std::vector<T>();
        }
        return *this;
    }

    ~ArrayLease() { Return(); }

    // Gives the buffer back now; the lease is empty afterwards. Calling it again does nothing.
    void Return()
    {
        if (_pool != nullptr) {
            std::exchange(_pool, nullptr)->Return(std::move(_buffer));
            _buffer = std::vector<T>();
        }
    }

    // True while the lease holds a buffer of its pool.
    bool IsRented() const { return _pool != nullptr; }

    T* Data() { return _buffer.data(); }
    const T* Data() const { return _buffer.data(); }
    std::size_t Length() const { return _buffer.size(); }
    std::size_t Capacity() const { return _buffer.capacity(); }

    // Unchecked, like a plain array: index must be below Length().
    T& operator[](std::size_t index) { return _buffer[index]; }
    const T& operator[](std::size_t index) const { return _buffer[index]; }

    // Iteration covers the requested length, so a lease works with range-for and <algorithm>.
    T* begin() { return _buffer.data(); }
    T* end() { return _buffer.data() + _buffer.size(); }
    const T* begin() const { return _buffer.data(); }
    const T* end() const { return _buffer.data() + _buffer.size(); }

private:
    friend class ArrayPool<T>;

    ArrayLease(ArrayPool<T>& pool, std::vector<T>&& buffer) : _pool(&pool), _buffer(std::move(buffer)) {}

    ArrayPool<T>* _pool = nullptr;
    std::vector<T> _buffer;
};

} // namespace Tarnwick::Engine
