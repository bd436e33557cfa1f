#pragma once

#include <cstdint>

namespace Tarnwick::Engine {

// Names a routine started on a RoutineRunner. Handles are never reused, so a handle of a routine
// that has ended stays harmless. A default handle names no routine.
struct RoutineHandle {
    std::uint64_t id = 0;

    bool IsValid() const noexcept { return id != 0; }
    friend bool operator==(RoutineHandle a, RoutineHandle b) noexcept { return a.id == b.id; }
    friend bool operator!=(RoutineHandle a, RoutineHandle b) noexcept { return a.id != b.id; }
};

} // namespace Tarnwick::Engine
