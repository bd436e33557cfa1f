/*
 * Checks what a touch reads as, from raw pointer samples up to stored content. One group builds
 * touches from pixel positions and movements and compares their readings with fixed tables. The
 * other feeds samples into a pointer, reads the resulting state frame by frame, and sends touch
 * samples through the JSON codec both ways. The screen size and the primary pointer are shared by
 * the whole process, so the tests that change them put them back.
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

#include <vector>

namespace Tarnwick::Framework {
namespace {

using State = TouchState::State;

bool Near(glm::vec2 a, glm::vec2 b)
{
    return glm::all(glm::epsilonEqual(a, b, 1e-6f));
}

class TouchInputReadingsTest : public ::testing::Test {
protected:
    // The two sides differ so that swapping width and height shows: a movement of (100, 100) must
    // read (0.1, 0.05).
    void SetUp() override { Engine::Screen::SetSize(1000, 2000); }
    void TearDown() override { Engine::Screen::SetSize(Engine::Screen::defaultWidth, Engine::Screen::defaultHeight); }
};

TEST_F(TouchInputReadingsTest, ScreenReadingsDivideByTheScreenSizeAndIgnoreTheSensibility)
{
    struct Case {
        glm::vec2 position, delta;
        glm::vec2 screenDelta, touchScreenPosition;
    };
    const Case cases[] = {
        {{500, 500}, {100, 100}, {0.1f, 0.05f}, {0.5f, 0.25f}},
        {{0, 2000}, {-250, 0}, {-0.25f, 0.0f}, {0.0f, 1.0f}},
        {{1, 1}, {0, 0}, {0, 0}, {0.001f, 0.0005f}},
    };
    for (const Case& c : cases) {
        // Neither {7, 7} nor 3.0f enters the expected values; a reading scaled by the latter would
        // give 0.3 instead of 0.1 in the first case.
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
    // A direction has unit length: (3, 4) is 5 long and gives (0.6, 0.8). Normalising without a
    // threshold would turn (0, -0.000007) into a full (0, -1), and (0, 0) into a division by zero.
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

TEST(TouchStateTest, SamplingThePointerGivesEachTransitionAFrameOfItsOwn)
{
    using Kind = Engine::PointerTransition::Kind;
    struct Case {
        const char* name;
        // The state left after the last transition of the sample, hence false for a tap although
        // it contains a press.
        bool down;
        std::vector<Kind> transitions;
        std::vector<State> frames; // what the frame of the sample and the frames after it read
    };
    // The pointer holds back what one frame cannot show at once. For Release then Press, the first
    // frame reads RELEASED, the next DOWN, and TOUCHING follows since the pointer stayed down.
    // With no transition, a sample that is down reads TOUCHING straight away.
    const Case cases[] = {
        {"press", true, {Kind::Press}, {State::DOWN, State::TOUCHING}},
        {"tap inside one frame", false, {Kind::Press, Kind::Release}, {State::DOWN, State::RELEASED, State::UP}},
        {"lifted and pressed again", true, {Kind::Release, Kind::Press}, {State::RELEASED, State::DOWN, State::TOUCHING}},
        {"held", true, {}, {State::TOUCHING}},
        {"release", false, {Kind::Release}, {State::RELEASED, State::UP}},
        {"cancel", false, {Kind::Cancel}, {State::CANCELLED, State::UP}},
        {"up", false, {}, {State::UP}},
    };
    for (const Case& c : cases) {
        Engine::Pointer pointer;
        // FromInput takes no pointer and reads the primary one. The local pointer dies with this
        // iteration, so the previous one goes back in before then.
        Engine::Pointer* previous = Engine::Pointer::SetPrimary(&pointer);
        Engine::PointerSample sample;
        sample.down = c.down;
        sample.position = {10, 20};
        for (const Kind kind : c.transitions) {
            sample.Add(kind, {10, 20});
        }
        pointer.Sample(sample);
        // Same place and same `down`, but no transitions, so whatever later frames report was kept
        // from the first sample.
        const Engine::PointerSample still{c.down, {10, 20}, {}};
        for (std::size_t frame = 0; frame < c.frames.size(); ++frame) {
            // Frame 0 reads the sample given above; sampling again here would already move on to
            // the next state.
            if (frame > 0) {
                pointer.Sample(still);
            }
            EXPECT_EQ(TouchState::FromInput(), TouchState({10, 20}, c.frames[frame])) << c.name << ", frame " << frame;
        }
        Engine::Pointer::SetPrimary(previous);
    }
}

TEST(TouchStateTest, AnEmptySampleIsUpAtTheOriginAndPointsRoundTrip)
{
    const TouchState empty;
    EXPECT_EQ(empty.state, State::UP);
    EXPECT_EQ(empty.GetMousePosition(), glm::vec2(0, 0));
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
    // Runs the check at once, as this reader has no later resolve step to run it in.
    void AfterResolve(std::function<void()> check) override { check(); }
};

TEST(TouchStateTest, SamplesAreReadAndWrittenAsContent)
{
    RegisterInputTypes();
    SampleReader reader;
    TouchState sample;
    Engine::ValueCodec<TouchState>::Read(
        sample, nlohmann::json::parse(R"({"state": "TOUCHING", "mousePosition": {"x": 3.5, "y": 4}})"), reader);
    EXPECT_EQ(sample, TouchState({3.5f, 4.0f}, State::TOUCHING));

    struct NoWriter : Engine::ContentWriter {
        nlohmann::json WriteReference(const Engine::Object*) override { return nullptr; }
    } writer;
    const nlohmann::json written = Engine::ValueCodec<TouchState>::Write(TouchState({1, 2}, State::RELEASED), writer);
    EXPECT_EQ(written["state"], "RELEASED");
    // The JSON library compares integers and floats by value, so 1 matches a written 1.0.
    EXPECT_EQ(written["mousePosition"], nlohmann::json::parse(R"({"x": 1, "y": 2})"));
}

TEST(TouchStateTest, AnUnknownStateInContentIsRefusedWithItsPath)
{
    RegisterInputTypes();
    const char* cases[] = {R"({"state": "HELD"})", R"({"state": 5})"};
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
