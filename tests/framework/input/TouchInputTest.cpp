/*
 * Pins how raw pointer data becomes touch readings and touch samples, and how samples travel
 * through content. The readings tests build a TouchInput by hand against a fixed 1000 by 2000
 * screen. The sampling test feeds a pointer installed as the primary one and reads it back through
 * TouchState::FromInput. The content tests push a sample through ValueCodec with a small reader
 * and writer that have no references to resolve. Screen size and primary pointer are process-wide,
 * so the tests that change them put them back.
 */
#include "engine/input/Pointer.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/ContentError.h"
#include "engine/reflection/ContentReader.h"
#include "engine/reflection/ValueCodec.h"
#include "framework/input/InputTypes.h"
#include "framework/input/TouchInput.h"
#include "framework/input/TouchState.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace Tarnwick::Framework {
namespace {

using State = TouchState::State;

// Compares each component with an absolute tolerance of 1e-6, since the divisions under test do
// not give exact floats.
bool Near(glm::vec2 a, glm::vec2 b)
{
    return glm::all(glm::epsilonEqual(a, b, 1e-6f));
}

class TouchInputReadingsTest : public ::testing::Test {
protected:
    // Width and height differ so that dividing by the wrong side shows: 500 is 0.5 of the width
    // but 0.25 of the height.
    void SetUp() override { Engine::Screen::SetSize(1000, 2000); }
    void TearDown() override { Engine::Screen::SetSize(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight); }
};

TEST_F(TouchInputReadingsTest, ScreenReadingsDivideByTheScreenSizeAndIgnoreTheSensibility)
{
    struct Case {
        glm::vec2 position, delta;
        glm::vec2 screenDelta, touchScreenPosition;
    };
    // In the first row a delta of 100, 100 gives 100 / 1000 = 0.1 across and 100 / 2000 = 0.05
    // down. The second row keeps the sign of a leftward move and reaches 1.0 at the far edge.
    const Case cases[] = {
        {{500, 500}, {100, 100}, {0.1f, 0.05f}, {0.5f, 0.25f}},
        {{0, 2000}, {-250, 0}, {-0.25f, 0.0f}, {0.0f, 1.0f}},
        {{1, 1}, {0, 0}, {0, 0}, {0.001f, 0.0005f}},
    };
    for (const Case& c : cases) {
        // The sensibility of 3 would turn 0.1 into 0.3 if a reading applied it, so any use of it
        // fails the expectations below.
        const TouchInput input{c.position, c.delta, {7, 7}, 3.0f};
        EXPECT_TRUE(Near(input.ScreenDelta(), c.screenDelta)) << c.delta.x << ", " << c.delta.y;
        EXPECT_TRUE(Near(input.TouchScreenPosition(), c.touchScreenPosition)) << c.position.x << ", " << c.position.y;
        EXPECT_FLOAT_EQ(input.Horizontal(), c.screenDelta.x);
        EXPECT_FLOAT_EQ(input.Vertical(), c.screenDelta.y);
    }
}

TEST_F(TouchInputReadingsTest, DirectionIsZeroForMovementsOfAtMostAHundredThousandthOfAPixel)
{
    struct Case {
        glm::vec2 delta, direction;
    };
    // Lengths up to and including 0.00001 give a zero vector, which also avoids dividing by zero
    // for no movement. Longer ones are normalised: 3, 4 has length 5 and gives 0.6, 0.8.
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{0.00001f, 0}, {0, 0}},   // exactly the threshold: no direction
        {{0, -0.000007f}, {0, 0}},
        {{0, -0.00002f}, {0, -1}}, // just above it
        {{3, 4}, {0.6f, 0.8f}},
        {{-300, 0}, {-1, 0}},
    };
    for (const Case& c : cases) {
        const TouchInput input{{0, 0}, c.delta, {0, 0}, 1.0f};
        EXPECT_TRUE(Near(input.Direction(), c.direction)) << c.delta.x << ", " << c.delta.y;
    }
}

TEST(TouchStateTest, SamplingThePointerPutsAPressBeforeHoldingAndHoldingBeforeARelease)
{
    struct Case {
        Engine::PointerSample sample;
        State expected;
    };
    // The order of precedence is a press count above zero, then the button being down, then a
    // release count above zero, then UP. A tap with one press and one release in the same frame
    // therefore reads DOWN, although the button is already up.
    const Case cases[] = {
        {{true, {10, 20}, 1, 0}, State::DOWN},
        {{false, {10, 20}, 1, 1}, State::DOWN}, // a tap inside one frame
        {{true, {10, 20}, 1, 1}, State::DOWN},  // lifted and pressed again
        {{true, {10, 20}, 0, 0}, State::TOUCHING},
        {{false, {10, 20}, 0, 1}, State::RELEASED},
        {{false, {10, 20}, 0, 0}, State::UP},
    };
    Engine::Pointer pointer;
    // The pointer is a local, so the previous primary must return before the test ends or the
    // global would dangle. The loop uses EXPECT, which carries on after a mismatch and so still
    // reaches that call.
    Engine::Pointer* previous = Engine::Pointer::SetPrimary(&pointer);
    for (const Case& c : cases) {
        pointer.Sample(c.sample);
        EXPECT_EQ(TouchState::FromInput(), TouchState({10, 20}, c.expected))
            << "down " << c.sample.down << ", presses " << c.sample.presses << ", releases " << c.sample.releases;
    }
    Engine::Pointer::SetPrimary(previous);
}

TEST(TouchStateTest, AnEmptySampleIsUpAtTheOriginAndPointsRoundTrip)
{
    const TouchState empty;
    EXPECT_EQ(empty.state, State::UP);
    EXPECT_EQ(empty.GetMousePosition(), glm::vec2(0, 0));
    // Both numbers have exact binary forms, so plain equality is enough here.
    const TouchState::Point2D point = TouchState::Point2D::FromVector2({1.5f, -2.0f});
    EXPECT_EQ(point.x, 1.5f);
    EXPECT_EQ(point.y, -2.0f);
    EXPECT_EQ(point.ToVector2(), glm::vec2(1.5f, -2.0f));
}

// Samples are stored in content; they take no references.
class SampleReader : public Engine::ContentReader {
public:
    SampleReader() : ContentReader("samples.json") {}
    void ReadReference(const nlohmann::json&, const std::string&,
                       std::function<bool(const std::shared_ptr<Engine::Object>&)>) override
    {
        Fail("no references here");
    }
    // Runs the check at once, because with no references there is no later moment to wait for.
    void AfterResolve(std::function<void()> check) override { check(); }
};

TEST(TouchStateTest, SamplesAreReadAndWrittenAsContent)
{
    // Called in both content tests, so either can run alone or in any order.
    RegisterInputTypes();
    SampleReader reader;
    TouchState sample;
    Engine::ValueCodec<TouchState>::Read(
        sample, nlohmann::json::parse(R"({"state": "TOUCHING", "mousePosition": {"x": 3.5, "y": 4}})"), reader);
    EXPECT_EQ(sample, TouchState({3.5f, 4.0f}, State::TOUCHING));

    struct NoWriter : Engine::ContentWriter {
        nlohmann::json WriteReference(const Engine::Object*) override { return nullptr; }
    } writer;
    // The position is written from floats but expected as JSON integers; nlohmann compares numbers
    // by value, so 1.0 equals 1.
    const nlohmann::json written = Engine::ValueCodec<TouchState>::Write(TouchState({1, 2}, State::RELEASED), writer);
    EXPECT_EQ(written["state"], "RELEASED");
    EXPECT_EQ(written["mousePosition"], nlohmann::json::parse(R"({"x": 1, "y": 2})"));
}

TEST(TouchStateTest, AnUnknownStateInContentIsRefusedWithItsPath)
{
    RegisterInputTypes();
    // One unknown name and one number outside the enumeration, so both spellings of a bad state
    // are refused with the same path.
    const char* cases[] = {R"({"state": "HELD"})", R"({"state": 4})"};
    for (const char* json : cases) {
        SampleReader reader;
        TouchState sample;
        try {
            Engine::ValueCodec<TouchState>::Read(sample, nlohmann::json::parse(json), reader);
            ADD_FAILURE() << "no error for " << json;
        } catch (const Engine::ContentError& error) {
            EXPECT_EQ(error.JsonPath(), "/state") << json;
            EXPECT_NE(error.Message().find("TouchState.State"), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Tarnwick::Framework
