#pragma once

#include <cstddef>

namespace Tarnwick::Engine {

// What drawing one frame cost.
struct RenderStats {
    int drawCalls = 0;
    std::size_t vertices = 0;
    std::size_t triangles = 0;
};

} // namespace Tarnwick::Engine
