#include "framework/input/ScreenRelative.h"

#include "engine/platform/Screen.h"

#include <glm/geometric.hpp>

namespace Tarnwick::Framework {

glm::vec2 ToScreenRelative(glm::vec2 pixels)
{
    // The screen refuses sizes that are not positive, so the division is always defined.
    return pixels / glm::vec2(static_cast<float>(Engine::Screen::GetWidth()),
                              static_cast<float>(Engine::Screen::GetHeight()));
}

glm::vec2 DirectionOrZero(glm::vec2 movement)
{
    constexpr float minimumLength = 0.00001f;
    const float length = glm::length(movement);
    if (!(length > minimumLength)) {
        return glm::vec2(0.0f);
    }
    return movement / length;
}

} // namespace Tarnwick::Framework
