#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Tarnwick::Engine {

// A vertex as the renderer uploads it: already in world space, with its surface's colour and
// emission, so that surfaces of different colours share one draw call.
struct DrawVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec4 color;
    glm::vec3 emission;
};

} // namespace Tarnwick::Engine
