/*
 * Blends rotations and shapes the punch shake, with exact results at both ends.
 */
#include "engine/tween/TweenMath.h"

#include <cmath>

namespace Tarnwick::Engine {

glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float t)
{
    if (t == 0.0f) {
        return from;
    }
    // slerp may negate `to` to take the shorter arc, so its end could be -`to`, the same rotation
    // with other components.
    if (t == 1.0f) {
        return to;
    }
    return glm::slerp(from, to, t);
}

// With `vibrato` 1 and `elasticity` 0.5, t = 0.25 gives 0.75 * 1 = 0.75 and t = 0.75 gives 0.25 *
// -0.5 = -0.125.
float PunchWave(float t, int vibrato, float elasticity)
{
    if (!(t > 0.0f) || t >= 1.0f) {
        return 0.0f;
    }
    constexpr double twoPi = 6.28318530717958647692;
    const double swing = std::sin(twoPi * vibrato * t);
    const double fade = 1.0 - t;
    return static_cast<float>(fade * (swing < 0.0 ? swing * elasticity : swing));
}

} // namespace Tarnwick::Engine
