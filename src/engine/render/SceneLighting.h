#pragma once

#include <glm/vec3.hpp>

namespace Tarnwick::Engine {

// The light lit surfaces receive: one directional light and ambient light.
struct SceneLighting {
    glm::vec3 towardLight{0.2506266f, 0.9022556f, -0.3508772f}; // unit vector from a surface towards the light
    glm::vec3 color{0.8f, 0.77f, 0.72f};        // the light's colour times its intensity
    glm::vec3 ambient{0.4f, 0.42f, 0.48f};
};

} // namespace Tarnwick::Engine
