#include "support/AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__GLIBC__) || defined(__EMSCRIPTEN__)
#define TARNWICK_BENCH_COUNTS_C_ALLOCATIONS 1
// glibc declares its C functions as throwing nothing; a replacement must say the same.
#if defined(__GLIBC__)
#define TARNWICK_BENCH_C_NOEXCEPT noexcept
#else
#define TARNWICK_BENCH_C_NOEXCEPT
#endif
// Both C libraries keep their allocator under these names too, so that a program that takes over
// malloc and realloc can still reach the real ones.
extern "C" void* __libc_malloc(std::size_t size) TARNWICK_BENCH_C_NOEXCEPT;
extern "C" void* __libc_realloc(void* memory, std::size_t size) TARNWICK_BENCH_C_NOEXCEPT;
#else
#define TARNWICK_BENCH_COUNTS_C_ALLOCATIONS 0
#endif

namespace {

std::atomic<std::size_t> g_allocations{0};
std::atomic<std::size_t> g_bytes{0};

void Note(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
}

void* RawAllocate(std::size_t size)
{
#if TARNWICK_BENCH_COUNTS_C_ALLOCATIONS
    return __libc_malloc(size);
#else
    return std::malloc(size);
#endif
}

void* CountedNew(std::size_t size)
{
    Note(size);
    if (void* memory = RawAllocate(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* CountedAlignedNew(std::size_t size, std::align_val_t alignment)
{
    Note(size);
    const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
    void* memory = nullptr;
    // posix_memalign is left to the C library, so this allocation is counted once.
    if (posix_memalign(&memory, align, size == 0 ? 1 : size) != 0 || memory == nullptr) {
        throw std::bad_alloc();
    }
    return memory;
}

} // namespace

namespace Tarnwick::Bench {

std::size_t AllocationCounter::Count()
{
    return g_allocations.load(std::memory_order_relaxed);
}

std::size_t AllocationCounter::Bytes()
{
    return g_bytes.load(std::memory_order_relaxed);
}

bool AllocationCounter::CountsCAllocations()
{
    return TARNWICK_BENCH_COUNTS_C_ALLOCATIONS != 0;
}

} // namespace Tarnwick::Bench

#if TARNWICK_BENCH_COUNTS_C_ALLOCATIONS
// The C allocation calls, counted and passed on to the C library's allocator; free stays the
// library's own, which takes what these return.
extern "C" void* malloc(std::size_t size) TARNWICK_BENCH_C_NOEXCEPT
{
    Note(size);
    return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) TARNWICK_BENCH_C_NOEXCEPT
{
    if (size != 0 && count > static_cast<std::size_t>(-1) / size) {
        return nullptr;
    }
    Note(count * size);
    void* memory = __libc_malloc(count * size);
    if (memory != nullptr) {
        std::memset(memory, 0, count * size);
    }
    return memory;
}

extern "C" void* realloc(void* memory, std::size_t size) TARNWICK_BENCH_C_NOEXCEPT
{
    Note(size);
    return __libc_realloc(memory, size);
}
#endif

// The replaceable global allocation functions, counting each call.
void* operator new(std::size_t size)
{
    return CountedNew(size);
}

void* operator new[](std::size_t size)
{
    return CountedNew(size);
}

void* operator new(std::size_t size, std::align_val_t alignment)
{
    return CountedAlignedNew(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return CountedAlignedNew(size, alignment);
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

void operator delete(void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept
{
    std::free(memory);
}
