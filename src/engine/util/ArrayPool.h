#pragma once

#include "engine/util/ArrayLease.h"

#include <array>
#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {

// A pool of reusable buffers for per-call scratch space.
//
// Buffers are filed in buckets by power-of-two capacity: bucket i holds buffers of capacity 2^i,
// and a rent of n elements is served from bucket ceil(log2(n)). Once a size has been rented and
// returned, renting it again takes the same buffer back, so steady-state use allocates nothing.
// Returned buffers are emptied (their elements destroyed, their capacity kept), so a rent always
// yields value-initialised elements and a pooled buffer never keeps objects alive. Each bucket
// keeps at most kMaxBuffersPerBucket buffers; extra ones are freed.
//
// Used from the main thread only; there is no locking.
template <typename T>
class ArrayPool {
public:
    static constexpr std::size_t kMaxBuffersPerBucket = 32;

    ArrayPool() = default;
    ArrayPool(const ArrayPool&) = delete;
    ArrayPool& operator=(const ArrayPool&) = delete;

    // The run time's pool for element type T. Leases from it must be returned before the
    // program's static objects are destroyed.
    static ArrayPool& Shared()
    {
        static ArrayPool pool;
        return pool;
    }

    // A lease of exactly minimumLength value-initialised elements, with a capacity of the next
    // power of two. Throws std::length_error when that capacity is beyond what a vector of T
    // can hold.
    ArrayLease<T> Rent(std::size_t minimumLength)
    {
        const std::size_t bucketIndex = BucketFor(minimumLength);
        std::vector<T> buffer = Take(bucketIndex);
        buffer.resize(minimumLength);
        return ArrayLease<T>(*this, std::move(buffer));
    }

    // Number of buffers waiting in the pool.
    std::size_t CountPooled() const
    {
        std::size_t count = 0;
        for (const auto& bucket : _buckets) {
            count += bucket.size();
        }
        return count;
    }

private:
    friend class ArrayLease<T>;

    static constexpr std::size_t kBucketCount = 8 * sizeof(std::size_t);

    static std::size_t CapacityOf(std::size_t bucketIndex) { return std::size_t{1} << bucketIndex; }

    // Smallest i with 2^i >= length, checked against the largest vector of T.
    static std::size_t BucketFor(std::size_t length)
    {
        const std::size_t index = length <= 1 ? 0 : static_cast<std::size_t>(std::bit_width(length - 1));
        if (index >= kBucketCount || CapacityOf(index) > std::vector<T>().max_size()) {
            throw std::length_error("ArrayPool::Rent: " + std::to_string(length) +
                                    " elements are more than one buffer can hold");
        }
        return index;
    }

    std::vector<T> Take(std::size_t bucketIndex)
    {
        std::vector<std::vector<T>>& bucket = _buckets[bucketIndex];
        if (bucket.empty()) {
            // Room for every buffer the bucket may keep, so that Return never allocates.
            bucket.reserve(kMaxBuffersPerBucket);
            std::vector<T> fresh;
            fresh.reserve(CapacityOf(bucketIndex));
            return fresh;
        }
        std::vector<T> buffer = std::move(bucket.back());
        bucket.pop_back();
        return buffer;
    }

    // Files the buffer by its capacity (largest i with 2^i <= capacity), or frees it when its
    // bucket is full. Never allocates, so a lease can return its buffer from a destructor.
    void Return(std::vector<T>&& buffer) noexcept
    {
        buffer.clear();
        if (buffer.capacity() == 0) {
            return;
        }
        const auto bucketIndex = static_cast<std::size_t>(std::bit_width(buffer.capacity())) - 1;
        std::vector<std::vector<T>>& bucket = _buckets[bucketIndex];
        if (bucket.size() < kMaxBuffersPerBucket && bucket.size() < bucket.capacity()) {
            bucket.push_back(std::move(buffer));
        }
    }

    std::array<std::vector<std::vector<T>>, kBucketCount> _buckets;
};

} // namespace Tarnwick::Engine
