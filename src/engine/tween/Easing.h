#pragma once

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

namespace Tarnwick::Engine {

// How a tween shapes its progress: one of the standard eases, or an animation curve read over
// progress 0 to 1 (its value at progress p is the eased progress).
class Easing {
public:
    Easing() = default;

    // Throws std::invalid_argument for a number that names no Ease.
    Easing(Ease ease);

    // Throws std::invalid_argument for a curve without keys.
    Easing(AnimationCurve curve);

    // The eased progress at `progress`, clamped to [0, 1] first.
    float Apply(float progress) const;

private:
    Ease _ease = DefaultEase;
    AnimationCurve _curve;
};

} // namespace Tarnwick::Engine
