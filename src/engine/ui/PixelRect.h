#pragma once

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// A rectangle on the screen in pixels, origin at the bottom left, y up.
struct PixelRect {
    glm::vec2 min{0.0f, 0.0f};
    glm::vec2 size{0.0f, 0.0f};

    glm::vec2 Max() const { return min + size; }
    glm::vec2 Center() const { return min + size * 0.5f; }
    // Edges included on the bottom left, excluded on the top right, so that neighbours never
    // both contain a point.
    bool Contains(glm::vec2 point) const
    {
        return point.x >= min.x && point.y >= min.y && point.x < min.x + size.x && point.y < min.y + size.y;
    }
    bool operator==(const PixelRect& other) const { return min == other.min && size == other.size; }
};

} // namespace Tarnwick::Engine
