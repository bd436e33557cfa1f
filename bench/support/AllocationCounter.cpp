/*
 * Replaces the program's global operator new and delete with versions over malloc and free that
 * count each allocation in one atomic total, which is never reset, so callers subtract two
 * readings.
 */
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::size_t> g_allocations{0};
} // namespace

namespace Tarnwick::Bench {

std::size_t AllocationCounter::Count()
{
    return g_allocations.load(std::memory_order_relaxed);
}

} // namespace Tarnwick::Bench

// The replaceable global allocation functions, counting each call.
void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for 1 byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t size)
{
    // Forwards to the single-object form, which counts the call; counting here too would double
    // it.
    return operator new(size);
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept
{
    std::free(memory);
}
