#pragma once

#include <glm/glm.hpp>

namespace Tarnwick::Engine {

// The unit vector along v, or the zero vector when v is too short to have a direction.
// glm::normalize would return NaNs for a zero vector; geometry built from bad input must stay
// finite, so degenerate directions become zero and the callers treat them as "no direction".
inline glm::vec3 NormalizeOrZero(const glm::vec3& v)
{
    constexpr float minimumLengthSquared = 1e-30f;
    const float lengthSquared = glm::dot(v, v);
    if (!(lengthSquared > minimumLengthSquared)) {
        return glm::vec3(0.0f);
    }
    return v / glm::sqrt(lengthSquared);
}

} // namespace Tarnwick::Engine
