#pragma once

#include "engine/ui/UiTexture.h"

#include <cstddef>

namespace Tarnwick::Engine {

// One UI draw call: a run of quads over one texture, in drawing order. Indices count from the
// batch's first vertex.
struct UiBatch {
    UiTexture texture;
    std::size_t firstVertex = 0;
    std::size_t vertexCount = 0;
    std::size_t firstIndex = 0;
    std::size_t indexCount = 0;
};

} // namespace Tarnwick::Engine
