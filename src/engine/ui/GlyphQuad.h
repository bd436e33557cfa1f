#pragma once

#include "engine/ui/PixelRect.h"

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// One character of laid-out text: where it goes on the screen and where it is in the atlas.
struct GlyphQuad {
    PixelRect rect;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

} // namespace Tarnwick::Engine
