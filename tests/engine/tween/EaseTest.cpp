/*
 * Compares EvaluateEase with reference values, then pins down what holds for whole groups of
 * curves: the fixed ends, the middle of the in-out curves and the answer for numbers that name no
 * ease. IsKnownEase drives the walk over the enumeration in the end-point test, so the last test,
 * which checks where the known numbers stop, supports that walk too. The tests share just the
 * constant table KeyPoints, so their order does not matter.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Tarnwick::Engine {
namespace {

struct EaseCase {
    Ease ease;
    float progress;
    float expected;
};

// Reference values worked out from the curves' definitions.
const EaseCase KeyPoints[] = {
    {Ease::Linear, 0.25f, 0.25f},
    {Ease::InSine, 0.5f, 0.29289322f},
    {Ease::OutSine, 0.5f, 0.70710678f},
    {Ease::InOutSine, 0.25f, 0.14644661f},
    {Ease::InQuad, 0.5f, 0.25f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.75f, 0.875f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InQuint, 0.5f, 0.03125f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InOutQuint, 0.25f, 0.015625f},
    {Ease::InExpo, 0.5f, 0.03125f},
    {Ease::OutExpo, 0.5f, 0.96875f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.13397460f},
    {Ease::OutCirc, 0.5f, 0.86602540f},
    {Ease::InOutCirc, 0.25f, 0.06698730f},
    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},
    {Ease::InOutBack, 0.25f, -0.04384875f},
    {Ease::InElastic, 0.5f, -0.015625f},
    {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InOutElastic, 0.25f, -0.0078125f},
    {Ease::InBounce, 0.5f, 0.234375f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(EaseTest, KeyPointsMatchTheCurves)
{
    // An in-out curve at 0.25 is half its in curve at 0.5, so those rows can be checked by hand:
    // InQuad gives 0.25 at 0.5, hence InOutQuad gives 0.125 at 0.25.
    for (const EaseCase& point : KeyPoints) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(point.ease)) + " at " + std::to_string(point.progress));
        EXPECT_NEAR(EvaluateEase(point.ease, point.progress), point.expected, 1e-5f);
    }
}

TEST(EaseTest, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOne)
{
    // The walk stops at the first number that is not a known ease, so the enumeration has to run
    // from 0 without gaps; eases behind a gap would go untested.
    for (int value = 0; IsKnownEase(static_cast<Ease>(value)); ++value) {
        SCOPED_TRACE("ease " + std::to_string(value));
        const Ease ease = static_cast<Ease>(value);
        EXPECT_EQ(EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 1.0f), 1.0f);
        // Progress outside 0 to 1 is held at the nearer end, and NaN counts as the start.
        EXPECT_EQ(EvaluateEase(ease, -1.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(ease, 2.0f), 1.0f);
        EXPECT_EQ(EvaluateEase(ease, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    }
}

TEST(EaseTest, InOutEasesPassTheMiddleAtOneHalf)
{
    for (Ease ease : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce}) {
        SCOPED_TRACE("ease " + std::to_string(static_cast<int>(ease)));
        EXPECT_NEAR(EvaluateEase(ease, 0.5f), 0.5f, 1e-6f);
    }
}

TEST(EaseTest, NumbersOutsideTheEnumerationAreNotEases)
{
    EXPECT_TRUE(IsKnownEase(Ease::InOutBounce));
    EXPECT_FALSE(IsKnownEase(static_cast<Ease>(31)));
    EXPECT_FALSE(IsKnownEase(static_cast<Ease>(-1)));
    // An unknown ease acts as linear: the progress comes back unchanged.
    EXPECT_EQ(EvaluateEase(static_cast<Ease>(99), 0.3f), 0.3f);
}

} // namespace
} // namespace Tarnwick::Engine
