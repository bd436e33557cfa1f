#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <type_traits>

namespace Tarnwick::Engine {

// The value types a tween can animate, and those a punch can shake.
template <class T>
inline constexpr bool IsPunchValue = std::is_same_v<T, float> || std::is_same_v<T, glm::vec2> ||
                                     std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4>;
template <class T>
inline constexpr bool IsTweenValue = IsPunchValue<T> || std::is_same_v<T, glm::quat>;

// The value at eased progress `t` between `from` (t = 0) and `to` (t = 1), exact at both ends.
// `t` may leave [0, 1] (overshooting eases), which extrapolates along the same line.
template <class T>
T Interpolate(const T& from, const T& to, float t)
{
    return from * (1.0f - t) + to * t;
}

// Rotations turn along the shorter arc.
glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float t);

// The shake of a punch at progress `t` in [0, 1], as a fraction of the punch: `vibrato` full
// swings that fade out linearly, the first towards the punch and reaching 0 again at t = 1.
// `elasticity` (0 to 1) scales the swings away from the punch: 0 never passes the start value.
float PunchWave(float t, int vibrato, float elasticity);

} // namespace Tarnwick::Engine
