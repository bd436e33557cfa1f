#pragma once

#include <glm/glm.hpp>

namespace Tarnwick::Engine {

// The size of the drawing surface in pixels, set by the platform backend when the window or the
// page's canvas changes size. Starts at 1080 x 1920, a portrait phone.
class Screen {
public:
    static int GetWidth();
    static int GetHeight();
    static glm::vec2 GetSize();
    // Width / height.
    static float GetAspect();
    // Wider than tall (a square screen counts as portrait).
    static bool IsLandscape();
    // Throws std::invalid_argument when either side is not positive.
    static void SetSize(int width, int height);

    static constexpr int defaultWidth = 1080;
    static constexpr int defaultHeight = 1920;
};

} // namespace Tarnwick::Engine
