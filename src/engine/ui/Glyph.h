#pragma once

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// One character baked into a glyph atlas.
struct Glyph {
    glm::vec2 uvMin{0.0f}; // in the atlas, (0, 0) at its first row
    glm::vec2 uvMax{0.0f};
    glm::vec2 offsetMin{0.0f}; // the quad's corners from the pen on the baseline, in pixels, y up
    glm::vec2 offsetMax{0.0f};
    float advance = 0.0f; // how far the pen moves on, in pixels
};

} // namespace Tarnwick::Engine
