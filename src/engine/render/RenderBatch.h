#pragma once

#include <cstddef>

namespace Tarnwick::Engine {

// One draw call: a run of a render list's vertices and indices drawn with one surface kind.
// Indices count from the batch's first vertex, so that each batch stays within 16-bit indices.
struct RenderBatch {
    bool lit = false;
    bool transparent = false;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

} // namespace Tarnwick::Engine
