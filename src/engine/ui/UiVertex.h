#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace Tarnwick::Engine {

// A vertex of screen-space UI: pixels from the bottom left, a texture coordinate and a colour.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
};

} // namespace Tarnwick::Engine
