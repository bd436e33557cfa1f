/*
 * Computes eased progress from a small set of "In" shapes. EvaluateEase handles the two ends and
 * unknown values, splits the enum number into a shape and a form, and calls EaseIn directly or
 * through EaseOut or EaseInOut, which mirror it. The numbering of Ease, the order of Shape and the
 * registered names therefore have to change together.
 */
#include "engine/tween/Ease.h"

#include "engine/reflection/TypeRegistry.h"

#include <cmath>

namespace Tarnwick::Engine {

namespace {

constexpr double Pi = 3.14159265358979323846;

// The shapes behind the eases, in the order of the Ease members after Linear.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce };
// Kept by hand: a new shape needs a higher count here, three more Ease members and three more
// registered names.
constexpr int ShapeCount = 10;

static_assert(static_cast<int>(Ease::InSine) == 1 && static_cast<int>(Ease::InOutBounce) == 3 * ShapeCount,
              "Ease members come in threes (In, Out, InOut) in the order of Shape");

// The bounce as it lands: four parabolic hops of shrinking height ending at 1.
double BounceLanding(double t)
{
    // The strength is the span squared (2.75 * 2.75), which makes neighbouring hops meet at
    // exactly 1. At t = 2 / 2.75 the second hop gives 0.25 + 0.75.
    constexpr double strength = 7.5625;
    constexpr double span = 2.75;
    if (t < 1.0 / span) {
        return strength * t * t;
    }
    if (t < 2.0 / span) {
        t -= 1.5 / span;
        return strength * t * t + 0.75;
    }
    if (t < 2.5 / span) {
        t -= 2.25 / span;
        return strength * t * t + 0.9375;
    }
    t -= 2.625 / span;
    return strength * t * t + 0.984375;
}

// The "In" form of each shape; the Out and InOut forms are derived from it.
double EaseIn(Shape shape, double t)
{
    constexpr double backOvershoot = 1.70158;
    switch (shape) {
    case Shape::Sine:
        return 1.0 - std::cos(t * Pi / 2.0);
    case Shape::Quad:
        return t * t;
    case Shape::Cubic:
        return t * t * t;
    case Shape::Quart:
        return t * t * t * t;
    case Shape::Quint:
        return t * t * t * t * t;
    case Shape::Expo:
        return std::pow(2.0, 10.0 * t - 10.0);
    case Shape::Circ:
        return 1.0 - std::sqrt(1.0 - t * t);
    // The squared term wins at first, so the result is below 0 until t is about 0.63.
    case Shape::Back:
        return (backOvershoot + 1.0) * t * t * t - backOvershoot * t * t;
    case Shape::Elastic:
        return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * (2.0 * Pi / 3.0));
    case Shape::Bounce:
        return 1.0 - BounceLanding(1.0 - t);
    }
    return t;
}

// Runs the In form backwards from the end: Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
double EaseOut(Shape shape, double t)
{
    return 1.0 - EaseIn(shape, 1.0 - t);
}

// Fits the In form into the first half and its mirror image into the second. Quad gives 0.125 at
// 0.25 and 0.875 at 0.75, and both halves meet at 0.5.
double EaseInOut(Shape shape, double t)
{
    if (t < 0.5) {
        return EaseIn(shape, 2.0 * t) / 2.0;
    }
    return 1.0 - EaseIn(shape, 2.0 - 2.0 * t) / 2.0;
}

} // namespace

bool IsKnownEase(Ease ease)
{
    const int value = static_cast<int>(ease);
    return value >= 0 && value <= 3 * ShapeCount;
}

float EvaluateEase(Ease ease, float progress)
{
    // The ends are returned directly because some formulas miss them: Expo at 0 would give 2 to
    // the power -10, not 0. The negated test also catches NaN.
    if (!(progress > 0.0f)) {
        return 0.0f;
    }
    if (progress >= 1.0f) {
        return 1.0f;
    }
    if (ease == Ease::Linear || !IsKnownEase(ease)) {
        return progress;
    }
    // Linear is taken off first, then each shape owns three numbers. OutQuad is 5, so index 4
    // gives shape 1 (Quad) and form 1 (Out).
    const int index = static_cast<int>(ease) - 1;
    const Shape shape = static_cast<Shape>(index / 3);
    const double t = progress;
    switch (index % 3) {
    case 0:
        return static_cast<float>(EaseIn(shape, t));
    case 1:
        return static_cast<float>(EaseOut(shape, t));
    default:
        return static_cast<float>(EaseInOut(shape, t));
    }
}

// These numbers repeat the Ease members by hand, so a new member needs a row here too.
void RegisterEaseEnum(TypeRegistry& registry)
{
    registry.RegisterEnum<Ease>("Ease", {
        {"Linear", 0},
        {"InSine", 1},
        {"OutSine", 2},
        {"InOutSine", 3},
        {"InQuad", 4},
        {"OutQuad", 5},
        {"InOutQuad", 6},
        {"InCubic", 7},
        {"OutCubic", 8},
        {"InOutCubic", 9},
        {"InQuart", 10},
        {"OutQuart", 11},
        {"InOutQuart", 12},
        {"InQuint", 13},
        {"OutQuint", 14},
        {"InOutQuint", 15},
        {"InExpo", 16},
        {"OutExpo", 17},
        {"InOutExpo", 18},
        {"InCirc", 19},
        {"OutCirc", 20},
        {"InOutCirc", 21},
        {"InBack", 22},
        {"OutBack", 23},
        {"InOutBack", 24},
        {"InElastic", 25},
        {"OutElastic", 26},
        {"InOutElastic", 27},
        {"InBounce", 28},
        {"OutBounce", 29},
        {"InOutBounce", 30},
    });
}

} // namespace Tarnwick::Engine
