#pragma once

#include "engine/render/SurfaceStyle.h"

#include <glm/mat4x4.hpp>

#include <cstddef>

namespace Tarnwick::Engine {

class Mesh;

// One mesh to draw this frame: where, and how its surface looks.
struct DrawItem {
    const Mesh* mesh = nullptr;
    glm::mat4 localToWorld{1.0f};
    SurfaceStyle style;
    float viewDistance = 0.0f; // from the camera, for drawing transparent surfaces back to front
    std::size_t sequence = 0;  // the order it was found in, which breaks ties when sorting
};

} // namespace Tarnwick::Engine
