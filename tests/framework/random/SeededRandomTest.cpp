/*
 * Pins down the numbers the seeded generator produces: its first draws, which seeds are
 * equivalent, its range, and how doubles and bounded values derive from one raw draw. The derived
 * forms are checked with two generators of the same seed, where one makes the call under test and
 * the twin supplies the expected sample. The pair must stay in step, so a call that took more or
 * fewer draws than expected would spoil the comparisons after it.
 */
#include "framework/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Framework {
namespace {

constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

// Starts a new generator on each call, so two results line up from their first draw.
std::vector<std::int32_t> RawDraws(std::int32_t seed, int count)
{
    SeededRandom randomizer(seed);
    std::vector<std::int32_t> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(randomizer.Next());
    }
    return draws;
}

TEST(SeededRandomTest, SeedZeroGivesTheKnownFirstDraws)
{
    EXPECT_EQ(RawDraws(0, 3), (std::vector<std::int32_t>{1559595546, 1755192844, 1649316166}));
}

TEST(SeededRandomTest, SeedsGiveTheirOwnRepeatableSequences)
{
    struct Case {
        std::int32_t seed;
        std::int32_t sameAs;
    };
    // The sign of a seed is dropped, and the smallest integer seeds like the largest.
    const Case same[] = {{5, -5}, {123456789, -123456789}, {Lowest, Highest}};
    for (const Case& c : same) {
        EXPECT_EQ(RawDraws(c.seed, 60), RawDraws(c.sameAs, 60)) << c.seed;
    }
    EXPECT_NE(RawDraws(1, 10), RawDraws(2, 10));
    // Zero is a seed of its own and is not folded into the largest one.
    EXPECT_NE(RawDraws(0, 10), RawDraws(Highest, 10));
}

TEST(SeededRandomTest, RawDrawsStayBelowTheModulusForExtremeSeeds)
{
    for (std::int32_t seed : {0, 1, 161803398, 161803399, Highest, Lowest, -1}) {
        SeededRandom randomizer(seed);
        for (int i = 0; i < 2000; ++i) {
            const std::int32_t draw = randomizer.Next();
            ASSERT_GE(draw, 0) << seed;
            ASSERT_LT(draw, Highest) << seed;
        }
    }
}

TEST(SeededRandomTest, NextDoubleIsTheRawDrawOverTheModulus)
{
    SeededRandom randomizer(77);
    SeededRandom twin(77);
    for (int i = 0; i < 20; ++i) {
        const double sample = randomizer.NextDouble();
        // The comparison is exact, so the factor matters: dividing by the modulus may round
        // differently from multiplying by its reciprocal.
        EXPECT_EQ(sample, twin.Next() * (1.0 / 2147483647.0));
        EXPECT_GE(sample, 0.0);
        EXPECT_LT(sample, 1.0);
    }
}

// Next(a, b) is a + trunc(sample * (b - a)), one draw per call, even when a equals b.
TEST(SeededRandomTest, BoundedDrawsScaleOneSample)
{
    struct Case {
        std::int32_t min;
        std::int32_t max;
    };
    const Case cases[] = {{0, 10}, {-5, 5}, {7, 7}, {0, Highest}, {Lowest, Highest}, {-3, -1}};
    for (const Case& c : cases) {
        SeededRandom randomizer(9);
        SeededRandom twin(9);
        for (int i = 0; i < 50; ++i) {
            const std::int32_t value = randomizer.Next(c.min, c.max);
            // The span is taken in double because Highest - Lowest is 4294967295, which overflows
            // 32 bits.
            const double span = static_cast<double>(c.max) - c.min;
            // The offset is truncated before the minimum is added. For -3..-1 and a sample of 0.75
            // the offset is trunc(1.5) = 1 and the value -2; truncating the sum -1.5 instead would
            // give -1, the excluded maximum.
            const auto expected = static_cast<std::int32_t>(c.min + static_cast<std::int64_t>(std::trunc(twin.NextDouble() * span)));
            ASSERT_EQ(value, expected) << c.min << ".." << c.max;
            if (c.min < c.max) {
                ASSERT_GE(value, c.min);
                ASSERT_LT(value, c.max);
            } else {
                ASSERT_EQ(value, c.min);
            }
        }
    }
}

// Next(hi) is trunc(sample * hi), one draw per call, even when hi is 0.
TEST(SeededRandomTest, UpperBoundedDrawsScaleOneSample)
{
    SeededRandom randomizer(4);
    SeededRandom twin(4);
    EXPECT_EQ(randomizer.Next(0), 0);
    // Matches the draw that Next(0) took; without it the twin would lag one sample behind in the
    // loop.
    twin.NextDouble();
    for (std::int32_t hi : {1, 2, 1000, Highest}) {
        EXPECT_EQ(randomizer.Next(hi), static_cast<std::int32_t>(twin.NextDouble() * hi)) << hi;
    }
}

// Reversed bounds and a negative upper bound are refused, while equal bounds and an upper bound of
// 0 are accepted in the tests above.
TEST(SeededRandomTest, BadBoundsFailWithArgumentErrors)
{
    SeededRandom randomizer(1);
    EXPECT_THROW(randomizer.Next(3, 2), std::invalid_argument);
    EXPECT_THROW(randomizer.Next(Highest, Lowest), std::invalid_argument);
    EXPECT_THROW(randomizer.Next(-1), std::invalid_argument);
    SeededRandom twin(1);
    EXPECT_EQ(randomizer.Next(), twin.Next()); // a refused call draws nothing
}

} // namespace
} // namespace Tarnwick::Framework
