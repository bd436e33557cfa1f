#pragma once

#include <glm/vec2.hpp>

namespace Tarnwick::Framework {

// Touch maths shared by the touch readings.

// A pixel position or movement divided component-wise by the screen size in pixels.
glm::vec2 ToScreenRelative(glm::vec2 pixels);

// The unit vector along `movement`, or (0, 0) when its length is 0.00001 or less: a touch that
// barely moved has no direction.
glm::vec2 DirectionOrZero(glm::vec2 movement);

} // namespace Tarnwick::Framework
