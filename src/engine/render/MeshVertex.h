#pragma once

#include <glm/vec3.hpp>

namespace Tarnwick::Engine {

// A vertex of a built-in mesh, in the mesh's own space.
struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

} // namespace Tarnwick::Engine
