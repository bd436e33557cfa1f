#pragma once

namespace Tarnwick::Engine {

// The standard easing curves. Each maps a tween's linear progress (0 at its start, 1 at its end)
// to eased progress, starting at exactly 0 and ending at exactly 1; the Back and Elastic curves
// overshoot in between. After Linear the curves come in threes, In, Out and InOut of one shape,
// and the numbers are fixed because content stores them.
enum class Ease {
    Linear = 0,
    InSine = 1,
    OutSine = 2,
    InOutSine = 3,
    InQuad = 4,
    OutQuad = 5,
    InOutQuad = 6,
    InCubic = 7,
    OutCubic = 8,
    InOutCubic = 9,
    InQuart = 10,
    OutQuart = 11,
    InOutQuart = 12,
    InQuint = 13,
    OutQuint = 14,
    InOutQuint = 15,
    InExpo = 16,
    OutExpo = 17,
    InOutExpo = 18,
    InCirc = 19,
    OutCirc = 20,
    InOutCirc = 21,
    InBack = 22,
    OutBack = 23,
    InOutBack = 24,
    InElastic = 25,
    OutElastic = 26,
    InOutElastic = 27,
    InBounce = 28,
    OutBounce = 29,
    InOutBounce = 30,
};

// The ease of a tween that was given none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// True for the members above; false for a number cast to Ease that names none of them.
bool IsKnownEase(Ease ease);

class TypeRegistry;
// Registers Ease as the content enumeration "Ease", by the member names above.
void RegisterEaseEnum(TypeRegistry& registry);

// The eased progress at `progress`, which is clamped to [0, 1] first (NaN counts as 0). An
// unknown ease evaluates as Linear.
float EvaluateEase(Ease ease, float progress);

} // namespace Tarnwick::Engine
