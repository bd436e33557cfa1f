#include "engine/tween/AnimationCurve.h"

#include "engine/reflection/ContentReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Tarnwick::Engine {
namespace {

// Keys are written as time, value, in-tangent and out-tangent; left-out tangents are zero.
struct CurveCase {
    const char* name;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

// With flat tangents the curve is 3t² - 2t³, so a quarter gives 0.1875 - 0.03125 = 0.15625, and
// the falling segment at 1.25 gives 1 - 0.15625 = 0.84375. An out-tangent of 4 adds 4 * (t³ - 2t²
// + t), which is 0.5 halfway, and lifts the value there from 0.5 to 1.0.
const CurveCase EvaluationCases[] = {
    {"flat tangents ease in and out", {{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.5f, 0.5f},
    {"flat tangents at a quarter", {{0, 0, 0, 0}, {1, 1, 0, 0}}, 0.25f, 0.15625f},
    {"slope-one tangents are a straight line", {{0, 0, 1, 1}, {1, 1, 1, 1}}, 0.3f, 0.3f},
    {"tangents scale with a longer segment", {{0, 0, 2, 2}, {2, 4, 2, 2}}, 1.0f, 2.0f},
    {"a steep out-tangent overshoots", {{0, 0, 0, 4}, {1, 1, 0, 0}}, 0.5f, 1.0f},
    {"the segment is found among three keys", {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}, 1.25f, 0.84375f},
    {"exactly on a middle key", {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}}, 1.0f, 1.0f},
    {"before the first key holds its value", {{1, 3, 5, 5}, {2, 4, 0, 0}}, 0.0f, 3.0f},
    {"after the last key holds its value", {{1, 3, 0, 0}, {2, 4, 5, 5}}, 9.0f, 4.0f},
    {"one key is constant", {{0.5f, 7, 1, 1}}, 0.0f, 7.0f},
    {"no key reads zero", {}, 0.5f, 0.0f},
};

TEST(AnimationCurveTest, EvaluatesHermiteSegmentsBetweenKeys)
{
    for (const CurveCase& test : EvaluationCases) {
        SCOPED_TRACE(test.name);
        // A tolerance is needed because inputs such as 0.3 have no exact float form.
        EXPECT_NEAR(AnimationCurve(test.keys).Evaluate(test.time), test.expected, 1e-6f);
    }
}

TEST(AnimationCurveTest, LinearRunsStraightBetweenItsEnds)
{
    // The arguments are start time, start value, end time and end value. The slope is (10 - 2) / 4
    // = 2, so time 1 gives 2 + 2 = 4 and time 3 gives 2 + 6 = 8.
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 2.0f, 4.0f, 10.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(1.0f), 4.0f);
    EXPECT_FLOAT_EQ(line.Evaluate(3.0f), 8.0f);
}

// The keys arrive as last, first and middle, so an insert that only appended would fail.
TEST(AnimationCurveTest, AddKeyKeepsTimeOrder)
{
    AnimationCurve curve;
    curve.AddKey({1.0f, 1.0f});
    curve.AddKey({0.0f, 0.0f});
    curve.AddKey({0.5f, 2.0f});
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[0].time, 0.0f);
    EXPECT_EQ(curve.Keys()[1].time, 0.5f);
    EXPECT_EQ(curve.Keys()[2].time, 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
}

TEST(AnimationCurveTest, RejectsKeysOutOfOrderOrNotFinite)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    // In turn: falling times, equal times, and a value, a time and an out-tangent that are not
    // finite. Equal times would make a segment of length zero.
    const std::vector<Keyframe> bad[] = {
        {{1, 0}, {0, 1}},
        {{0, 0}, {0, 1}},
        {{0, nan}},
        {{nan, 0}},
        {{0, 0, 0, infinity}},
    };
    for (const std::vector<Keyframe>& keys : bad) {
        EXPECT_THROW(AnimationCurve{keys}, std::invalid_argument);
    }
    AnimationCurve curve({{0, 0}});
    EXPECT_THROW(curve.AddKey({0, 5}), std::invalid_argument);
    EXPECT_THROW(curve.AddKey({1, 0, nan, 0}), std::invalid_argument);
    // Both refused keys must have left the curve with its single original key.
    EXPECT_EQ(curve.Keys().size(), 1u);
}

// Reads content outside an asset database: curves hold no references.
class PlainReader : public ContentReader {
public:
    PlainReader() : ContentReader("curve.json") {}
    void ReadReference(const nlohmann::json&, const std::string&, std::function<bool(const std::shared_ptr<Object>&)>) override
    {
        Fail("no references here");
    }
    // No references have to be resolved here, so a check can run at once instead of being put off.
    void AfterResolve(std::function<void()> check) override { check(); }
};

class PlainWriter : public ContentWriter {
public:
    nlohmann::json WriteReference(const Object*) override { return nullptr; }
};

TEST(AnimationCurveTest, ReadsContentWithOptionalTangentsAndWritesItBack)
{
    PlainReader reader;
    AnimationCurve curve;
    curve.ReadContent(nlohmann::json::parse(R"({"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 2, "inTangent": 3}]})"),
                      reader);
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_EQ(curve.Keys()[1].value, 2.0f);
    EXPECT_EQ(curve.Keys()[1].inTangent, 3.0f);
    EXPECT_EQ(curve.Keys()[1].outTangent, 0.0f);

    PlainWriter writer;
    AnimationCurve copy;
    // Reads back what was just written, so the test does not depend on the exact form of the JSON.
    copy.ReadContent(curve.WriteContent(writer), reader);
    ASSERT_EQ(copy.Keys().size(), 2u);
    EXPECT_EQ(copy.Keys()[1].inTangent, 3.0f);
    EXPECT_FLOAT_EQ(copy.Evaluate(0.5f), curve.Evaluate(0.5f));
}

// The path is a JSON pointer to the place at fault; an empty one means the whole document.
struct ContentFault {
    const char* json;
    const char* path;
};

// A missing member is reported at the object that lacks it, such as /keys/0, while an unknown
// member or a wrong type is reported at the member itself. For two keys with equal times the later
// one is named.
const ContentFault ContentFaults[] = {
    {R"([{"time": 0, "value": 0}])", ""},
    {R"({})", ""},
    {R"({"keys": [], "wrap": 1})", "/wrap"},
    {R"({"keys": {}})", "/keys"},
    {R"({"keys": [{"time": 0}]})", "/keys/0"},
    {R"({"keys": [{"time": 0, "value": "high"}]})", "/keys/0/value"},
    {R"({"keys": [{"time": 0, "value": 0, "speed": 1}]})", "/keys/0/speed"},
    {R"({"keys": [{"time": 0, "value": 0}, {"time": 0, "value": 1}]})", "/keys/1"},
};

TEST(AnimationCurveTest, ContentFaultsNameTheirPlaceAndLeaveTheCurveAsItWas)
{
    for (const ContentFault& fault : ContentFaults) {
        SCOPED_TRACE(fault.json);
        PlainReader reader;
        // Starts with one key of value 5, so that a partly applied read would show.
        AnimationCurve curve({{0, 5}});
        try {
            curve.ReadContent(nlohmann::json::parse(fault.json), reader);
            // Reached only when nothing was thrown; without it a fault that is silently accepted
            // could pass.
            ADD_FAILURE() << "no error";
        } catch (const ContentError& error) {
            EXPECT_EQ(error.File(), "curve.json");
            EXPECT_EQ(error.JsonPath(), fault.path);
        }
        ASSERT_EQ(curve.Keys().size(), 1u);
        EXPECT_EQ(curve.Keys()[0].value, 5.0f);
    }
}

} // namespace
} // namespace Tarnwick::Engine
