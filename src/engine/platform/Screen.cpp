/*
 * Holds one process-wide width and height that each getter reads afresh, so a SetSize shows in the
 * next call.
 */
#include "engine/platform/Screen.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

namespace {
struct ScreenSize {
    int width = Screen::defaultWidth;
    int height = Screen::defaultHeight;
};

ScreenSize& Current()
{
    static ScreenSize size;
    return size;
}
} // namespace

int Screen::GetWidth()
{
    return Current().width;
}

int Screen::GetHeight()
{
    return Current().height;
}

glm::vec2 Screen::GetSize()
{
    return glm::vec2(static_cast<float>(Current().width), static_cast<float>(Current().height));
}

float Screen::GetAspect()
{
    // Both sides are cast first, as integer division would turn the starting 1080 / 1920 into 0
    // instead of 0.5625.
    return static_cast<float>(Current().width) / static_cast<float>(Current().height);
}

bool Screen::IsLandscape()
{
    return Current().width > Current().height;
}

void Screen::SetSize(int width, int height)
{
    // Checked before either side is stored, so a rejected size leaves the old one whole and
    // GetAspect never divides by zero.
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("screen size " + std::to_string(width) + " x " + std::to_string(height) +
                                    " must be positive in both directions");
    }
    Current().width = width;
    Current().height = height;
}

} // namespace Tarnwick::Engine
