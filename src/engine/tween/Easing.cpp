/*
 * Shapes progress with either a standard ease or a curve, and an empty curve is what marks the
 * standard ease.
 */
#include "engine/tween/Easing.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

Easing::Easing(Ease ease) : _ease(ease)
{
    if (!IsKnownEase(ease)) {
        throw std::invalid_argument("Easing: " + std::to_string(static_cast<int>(ease)) + " is not an Ease");
    }
}

Easing::Easing(AnimationCurve curve) : _curve(std::move(curve))
{
    // An empty curve would make Apply fall back to the default ease unnoticed.
    if (_curve.IsEmpty()) {
        throw std::invalid_argument("Easing: an animation curve used as an ease needs at least one key");
    }
}

float Easing::Apply(float progress) const
{
    if (_curve.IsEmpty()) {
        return EvaluateEase(_ease, progress);
    }
    // NaN fails the first comparison and becomes 0.
    const float clamped = progress > 0.0f ? (progress < 1.0f ? progress : 1.0f) : 0.0f;
    return _curve.Evaluate(clamped);
}

} // namespace Tarnwick::Engine
