/*
 * Checks the static random generator: repeatable sequences from a seed, saving and restoring its
 * state, and the limits of integer and float ranges. Integer ranges leave out their second
 * argument, while float ranges include both ends. The extremes are too rare to wait for, so a
 * helper works backwards from a wanted raw draw to a state that produces it.
 */
#include "engine/util/Random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// A generator state whose next raw draw is exactly `bits`: xoshiro128** outputs
// rotl(s1 * 5, 7) * 9, and 5 and 9 are invertible modulo 2^32.
Random::State StateWhoseNextDrawIs(std::uint32_t bits)
{
    // 9 * 954437177 is 2^33 + 1 and 5 * 3435973837 is 2^34 + 1, so both products are 1 modulo
    // 2^32. Unsigned wraparound does the reduction.
    const std::uint32_t inverseOf9 = 954437177U;
    const std::uint32_t inverseOf5 = 3435973837U;
    const std::uint32_t rotated = bits * inverseOf9;
    // The steps are undone in reverse: the multiplication by 9 first, then the left rotation by 7
    // through a right rotation, then the multiplication by 5.
    const std::uint32_t s1 = ((rotated >> 7U) | (rotated << 25U)) * inverseOf5;
    // The output depends on s1 alone. The other words are nonzero so that the state is not all
    // zero when bits, and with it s1, is 0.
    return {1U, s1, 2U, 3U};
}

class RandomTest : public ::testing::Test {
protected:
    // The generator is shared by the whole program, so a fixed seed keeps each test independent of
    // those that ran before.
    void SetUp() override { Random::InitState(1234U); }
};

TEST_F(RandomTest, SameSeedRepeatsTheSequenceAndSavedStatesResumeIt)
{
    Random::InitState(7U);
    std::vector<std::int32_t> first;
    for (int i = 0; i < 8; ++i) {
        first.push_back(Random::Range(0, 1000000));
    }
    Random::InitState(7U);
    // Taken before any draw, so restoring it leads back to the first number of the sequence.
    const Random::State saved = Random::GetState();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Random::Range(0, 1000000), first[static_cast<std::size_t>(i)]);
    }
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000000), first[0]);

    Random::InitState(8U);
    std::vector<std::int32_t> other;
    for (int i = 0; i < 8; ++i) {
        other.push_back(Random::Range(0, 1000000));
    }
    EXPECT_NE(other, first);
}

// Pinned so that the native and the WebAssembly builds are seen to draw the same sequence.
TEST_F(RandomTest, SeededDrawsAreTheSameOnEveryPlatform)
{
    Random::InitState(1U);
    const std::vector<std::int32_t> expected = {702, 520, 861, 980, 833, 212};
    std::vector<std::int32_t> drawn;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        drawn.push_back(Random::Range(0, 1000));
    }
    EXPECT_EQ(drawn, expected);
    // This is the seventh draw after seeding, so the check also depends on each integer above
    // using up the same number of raw draws as before.
    EXPECT_EQ(Random::Value(), 0.78154093F);
}

TEST_F(RandomTest, IntegerRangeExcludesItsUpperEnd)
{
    struct Case {
        std::int32_t min;
        std::int32_t max;
        std::int32_t lowest;
        std::int32_t highest;
    };
    const Case cases[] = {
        {2, 5, 2, 4},
        {-3, 0, -3, -1},
        {7, 8, 7, 7},
        {4, 4, 4, 4},
        {5, 2, 3, 5}, // reversed: mirrored into (max, min]
    };
    for (const Case& c : cases) {
        std::set<std::int32_t> seen;
        // The ranges hold at most three values, so 300 draws are ample to see them all, and the
        // fixed seed makes the outcome the same on every run.
        for (int i = 0; i < 300; ++i) {
            seen.insert(Random::Range(c.min, c.max));
        }
        EXPECT_EQ(*seen.begin(), c.lowest) << c.min << ", " << c.max;
        EXPECT_EQ(*seen.rbegin(), c.highest) << c.min << ", " << c.max;
        // Together with the two ends, the size shows that no value in between is missing.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1)) << c.min << ", " << c.max;
    }
}

TEST_F(RandomTest, IntegerRangeSpanningAllIntegersStaysInside)
{
    // The distance between these ends is 2^32 - 1, which does not fit in an int32_t, so a signed
    // subtraction would overflow.
    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t value = Random::Range(lowest, highest);
        EXPECT_LT(value, highest);
        const std::int32_t mirrored = Random::Range(highest, lowest);
        EXPECT_GT(mirrored, lowest);
    }
}

TEST_F(RandomTest, ValueAndFloatRangeReachBothEndsExactly)
{
    Random::SetState(StateWhoseNextDrawIs(0xFFFFFFFFU));
    EXPECT_EQ(Random::Value(), 1.0F);
    Random::SetState(StateWhoseNextDrawIs(0U));
    EXPECT_EQ(Random::Value(), 0.0F);

    Random::SetState(StateWhoseNextDrawIs(0xFFFFFFFFU));
    // The end must come out exactly, although adding a rounded difference to 0.1F could land
    // beside 0.3F.
    EXPECT_EQ(Random::Range(0.1F, 0.3F), 0.3F);
    Random::SetState(StateWhoseNextDrawIs(0U));
    EXPECT_EQ(Random::Range(0.1F, 0.3F), 0.1F);
}

TEST_F(RandomTest, FloatDrawsStayBetweenTheirEnds)
{
    for (int i = 0; i < 1000; ++i) {
        const float value = Random::Value();
        EXPECT_GE(value, 0.0F);
        EXPECT_LE(value, 1.0F);
        const float ranged = Random::Range(-2.5F, 7.25F);
        EXPECT_GE(ranged, -2.5F);
        EXPECT_LE(ranged, 7.25F);
        const float reversed = Random::Range(7.25F, -2.5F);
        EXPECT_GE(reversed, -2.5F);
        EXPECT_LE(reversed, 7.25F);
    }
    EXPECT_EQ(Random::Range(3.0F, 3.0F), 3.0F);
}

TEST_F(RandomTest, AllZeroStateIsReplacedByAWorkingOne)
{
    // All zeros is a fixed point of xoshiro: it would yield 0 for ever.
    Random::SetState({0U, 0U, 0U, 0U});
    std::set<std::int32_t> seen;
    for (int i = 0; i < 20; ++i) {
        seen.insert(Random::Range(0, 1000000));
    }
    EXPECT_GT(seen.size(), 1U);
}

} // namespace
} // namespace Tarnwick::Engine
