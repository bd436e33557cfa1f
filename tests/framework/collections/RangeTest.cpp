/*
 * Checks how integer and float ranges draw, interpolate, clamp and load from JSON. The draw tests
 * reseed the shared engine generator before each test and build their own SeededRandom, so a run
 * repeats the same sequences. The interpolation and bounds tests are tables of inputs with exact
 * results and need no fixture. The content tests register both range types, then pass parsed JSON
 * through ValueCodec and look at the value or at the ContentError.
 */
#include "framework/collections/FloatRange.h"
#include "framework/collections/IntRange.h"

#include "engine/reflection/ContentReader.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/reflection/ValueCodec.h"
#include "engine/util/Random.h"
#include "framework/random/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {
namespace {

constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

class RangeTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Random::InitState(2024U); }
};

// The engine draw includes max, the seeded draw excludes it: both are seen over many draws.
TEST_F(RangeTest, IntRangeEngineDrawIncludesMaxAndSeededDrawExcludesIt)
{
    struct Case {
        IntRange range;
        std::set<std::int32_t> engine;
        std::set<std::int32_t> seeded;
    };
    // The last row has one possible value: the seeded draw returns 4 there, although the upper end
    // is excluded in the wider ranges.
    const Case cases[] = {
        {IntRange(2, 5), {2, 3, 4, 5}, {2, 3, 4}},
        {IntRange(-1, 1), {-1, 0, 1}, {-1, 0}},
        {IntRange(4, 4), {4}, {4}},
    };
    for (const Case& c : cases) {
        SeededRandom randomizer(17);
        std::set<std::int32_t> engine;
        std::set<std::int32_t> seeded;
        // With at most four values and even draws, missing a given one 400 times has a chance of
        // about 0.75^400, near 1e-50.
        for (int i = 0; i < 400; ++i) {
            engine.insert(c.range.GetRandom());
            seeded.insert(c.range.GetRandom(randomizer));
        }
        EXPECT_EQ(engine, c.engine) << c.range.min << ".." << c.range.max;
        EXPECT_EQ(seeded, c.seeded) << c.range.min << ".." << c.range.max;
    }
}

TEST_F(RangeTest, IntRangeEngineDrawReachesTheTopOfTheIntegers)
{
    // An inclusive draw cannot be made here by asking for a value below max + 1, since that sum
    // overflows std::int32_t.
    const IntRange cases[] = {IntRange(Highest - 2, Highest), IntRange(Highest, Highest)};
    for (const IntRange& range : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 200; ++i) {
            seen.insert(range.GetRandom());
        }
        EXPECT_EQ(*seen.begin(), range.min);
        EXPECT_EQ(*seen.rbegin(), Highest);
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(range.max - range.min + 1));
    }
    // The full range holds 2^32 values, too many to collect, so only the sign is kept. Even draws
    // would give 64 equal signs with a chance of 2^-63.
    std::set<bool> signs;
    const IntRange everything(Lowest, Highest);
    for (int i = 0; i < 64; ++i) {
        signs.insert(everything.GetRandom() < 0);
    }
    EXPECT_EQ(signs.size(), 2U);
}

TEST_F(RangeTest, IntRangeSeededDrawFailsWhenMinIsAboveMax)
{
    SeededRandom randomizer(1);
    // The exception comes from the draw, not from building the range: other tests here build
    // reversed ranges and use them.
    EXPECT_THROW(IntRange(5, 2).GetRandom(randomizer), std::invalid_argument);
}

TEST_F(RangeTest, FloatRangeDrawsStayInsideBothEnds)
{
    const FloatRange range(-1.5F, 2.25F);
    SeededRandom randomizer(3);
    for (int i = 0; i < 500; ++i) {
        const float engine = range.GetRandom();
        const float seeded = range.GetRandom(randomizer);
        EXPECT_TRUE(range.Contains(engine)) << engine;
        EXPECT_TRUE(range.Contains(seeded)) << seeded;
    }
    EXPECT_EQ(FloatRange(3.0F, 3.0F).GetRandom(), 3.0F);
    EXPECT_EQ(FloatRange(3.0F, 3.0F).GetRandom(randomizer), 3.0F);
}

TEST_F(RangeTest, FloatRangeSeededDrawIsTheNextDoubleScaledIntoTheRange)
{
    SeededRandom randomizer(11);
    // Has the same seed, so it yields the very doubles the range consumes. The two stay in step
    // over five rounds only if each draw takes exactly one double.
    SeededRandom twin(11);
    const FloatRange range(10.0F, 20.0F);
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(twin.NextDouble());
        EXPECT_FLOAT_EQ(range.GetRandom(randomizer), 10.0F + 10.0F * t);
    }
}

TEST(RangeLerpTest, LerpClampsItsEvaluatorAndMeetsBothEndsExactly)
{
    struct Case {
        float min;
        float max;
        float evaluator;
        float expected;
    };
    // The first row is 2 + (6 - 2) * 0.25 = 3, and an evaluator of 1.5 counts as 1. The 0.1 to 0.3
    // rows demand the bounds themselves, since min + (max - min) may round to a neighbouring
    // float.
    const Case cases[] = {
        {2.0F, 6.0F, 0.25F, 3.0F},
        {2.0F, 6.0F, -1.0F, 2.0F},
        {2.0F, 6.0F, 1.5F, 6.0F},
        {3.0F, 3.0F, 1.5F, 3.0F},
        {0.1F, 0.3F, 1.0F, 0.3F},
        {0.1F, 0.3F, 0.0F, 0.1F},
        {6.0F, 2.0F, 0.25F, 5.0F}, // reversed ranges run from min to max
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatRange(c.min, c.max).Lerp(c.evaluator), c.expected) << c.min << ".." << c.max << " at " << c.evaluator;
    }
    EXPECT_EQ(IntRange(2, 6).Lerp(0.25F), 3.0F);
    EXPECT_EQ(IntRange(2, 6).Lerp(7.0F), 6.0F);
}

TEST(RangeLerpTest, InverseLerpIsClampedAndZeroForAnEmptyWidth)
{
    struct Case {
        float min;
        float max;
        float position;
        float expected;
    };
    // The first row is (3 - 2) / (6 - 2) = 0.25 and the reversed one (5 - 6) / (2 - 6) = 0.25.
    // With equal bounds that division would have a zero divisor, so 0 is expected wherever the
    // position lies.
    const Case cases[] = {
        {2.0F, 6.0F, 3.0F, 0.25F},
        {2.0F, 6.0F, -10.0F, 0.0F},
        {2.0F, 6.0F, 10.0F, 1.0F},
        {3.0F, 3.0F, 3.0F, 0.0F},
        {3.0F, 3.0F, 100.0F, 0.0F},
        {3.0F, 3.0F, -100.0F, 0.0F},
        {6.0F, 2.0F, 5.0F, 0.25F},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloatRange(c.min, c.max).InverseLerp(c.position), c.expected) << c.min << ".." << c.max << " at " << c.position;
    }
    EXPECT_EQ(IntRange(2, 6).InverseLerp(3.0F), 0.25F);
    EXPECT_EQ(IntRange(4, 4).InverseLerp(9.0F), 0.0F);
}

TEST(RangeBoundsTest, ContainsAndClampIncludeBothEnds)
{
    struct Case {
        float value;
        bool contained;
        float clamped;
    };
    const FloatRange range(1.0F, 2.0F);
    const Case cases[] = {
        {0.5F, false, 1.0F}, {1.0F, true, 1.0F}, {1.5F, true, 1.5F}, {2.0F, true, 2.0F}, {2.5F, false, 2.0F},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(range.Contains(c.value), c.contained) << c.value;
        EXPECT_EQ(range.Clamp(c.value), c.clamped) << c.value;
    }
    EXPECT_TRUE(IntRange(-2, 3).Contains(-2));
    EXPECT_TRUE(IntRange(-2, 3).Contains(3));
    EXPECT_FALSE(IntRange(-2, 3).Contains(4));
    // Reversed bounds are not swapped: 0 lies between -2 and 3, yet it is not at least min, which
    // is 3.
    EXPECT_FALSE(IntRange(3, -2).Contains(0));
}

// Reads content through the engine's registry; references never occur in a range.
class RangeContentReader : public Engine::ContentReader {
public:
    RangeContentReader() : ContentReader("ranges.json") {}
    void ReadReference(const nlohmann::json&, const std::string&, std::function<bool(const std::shared_ptr<Engine::Object>&)>) override
    {
        Fail("no references here");
    }
    // Runs the check at once, as there are no references whose resolving it would have to wait
    // for.
    void AfterResolve(std::function<void()> check) override { check(); }
};

class RangeContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Runs before each test of the suite, so registering a type a second time in one process
        // has to be accepted.
        IntRange::Register(Engine::TypeRegistry::Instance());
        FloatRange::Register(Engine::TypeRegistry::Instance());
    }
};

TEST_F(RangeContentTest, RangesAreReadAndWrittenAsMinAndMax)
{
    RangeContentReader reader;
    IntRange ints;
    FloatRange floats;
    Engine::ValueCodec<IntRange>::Read(ints, nlohmann::json::parse(R"({"min": -3, "max": 7})"), reader);
    Engine::ValueCodec<FloatRange>::Read(floats, nlohmann::json::parse(R"({"min": 0.5, "max": 2})"), reader);
    EXPECT_EQ(ints, IntRange(-3, 7));
    EXPECT_EQ(floats, FloatRange(0.5F, 2.0F));
    EXPECT_EQ(Engine::TypeRegistry::Instance().Find("IntRange"), Engine::TypeRegistry::Instance().Find<IntRange>());

    struct NoWriter : Engine::ContentWriter {
        nlohmann::json WriteReference(const Engine::Object*) override { return nullptr; }
    } writer;
    EXPECT_EQ(Engine::ValueCodec<IntRange>::Write(ints, writer), nlohmann::json::parse(R"({"min": -3, "max": 7})"));
}

TEST_F(RangeContentTest, WrongContentFailsWithTheFieldPath)
{
    struct Case {
        const char* json;
        const char* path;
        const char* fragment;
    };
    // 3000000000 is whole but above 2147483647, so it gets its own message. An array is wrong as a
    // whole, which makes its path empty, the root.
    const Case cases[] = {
        {R"({"min": 1.5})", "/min", "expected a whole number"},
        {R"({"max": "high"})", "/max", "expected a whole number"},
        {R"({"min": 3000000000})", "/min", "out of range"},
        {R"({"low": 1})", "/low", "unknown field \"low\" of IntRange"},
        {R"([1, 2])", "", "expected an object for IntRange"},
    };
    for (const Case& c : cases) {
        RangeContentReader reader;
        IntRange range;
        try {
            Engine::ValueCodec<IntRange>::Read(range, nlohmann::json::parse(c.json), reader);
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.JsonPath(), c.path) << c.json;
            EXPECT_NE(error.Message().find(c.fragment), std::string::npos) << error.what();
        }
    }
    RangeContentReader reader;
    FloatRange range;
    // A boolean is not taken as a number here, though nlohmann::json would turn true into 1 for
    // get<float>().
    EXPECT_THROW(Engine::ValueCodec<FloatRange>::Read(range, nlohmann::json::parse(R"({"max": true})"), reader),
                 Engine::ContentError);
}

} // namespace
} // namespace Tarnwick::Framework
