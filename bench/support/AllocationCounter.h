#pragma once

#include <cstddef>

namespace Tarnwick::Bench {

// Counts the heap allocations made through operator new by the whole program, so that a
// benchmark can report how many its steady state makes (the hot paths should make none).
class AllocationCounter {
public:
    static std::size_t Count();
};

} // namespace Tarnwick::Bench
