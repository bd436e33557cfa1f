#pragma once

#include <cstddef>

namespace Tarnwick::Bench {

// Counts the heap allocations the whole program makes, and the bytes they ask for, so that a
// benchmark can report what its steady state costs (the hot paths should make none): every form
// of operator new (aligned ones included) and, where the C library lets a program take over its
// allocator (glibc, emscripten), malloc, calloc and realloc as well.
class AllocationCounter {
public:
    static std::size_t Count();
    static std::size_t Bytes();
    // Whether the C library's own allocation calls are counted on this platform.
    static bool CountsCAllocations();
};

} // namespace Tarnwick::Bench
