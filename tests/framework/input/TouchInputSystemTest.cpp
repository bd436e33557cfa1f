/*
 * Checks how a touch input system turns pointer samples into touch events, positions and movement.
 * Some tests script a headless pointer and run whole frames, so samples reach the system through
 * the application, while a recorder collects the raised events and a probe component reads the
 * system once per frame. The others hand TouchState samples straight to Tick, which gives exact
 * control over the order of states. In the frame-driven tests the system must be loaded, given to
 * the probe and scripted before the frames run. Pixel values are whole numbers on a 1000 by 2000
 * screen, so expected screen values are simple quotients.
 */
#include "TouchFrameLoop.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <stdexcept>

namespace Tarnwick::Framework {
namespace {

using State = TouchState::State;

// A pointer script: press at a position, move to one, release or cancel, in a frame.
struct Step {
    enum class Action { Press, Move, Release, Cancel };
    int frame;
    Action action;
    // Script passes this on for Press and Move only; a Release or Cancel leaves it at zero and it
    // is never read.
    glm::vec2 position{0.0f};
};

Step Press(int frame, glm::vec2 position)
{
    return Step{frame, Step::Action::Press, position};
}
Step Move(int frame, glm::vec2 position)
{
    return Step{frame, Step::Action::Move, position};
}
Step Release(int frame)
{
    return Step{frame, Step::Action::Release};
}
Step Cancel(int frame)
{
    return Step{frame, Step::Action::Cancel};
}

// The system name is fixed to "Touch", so these events equal logged ones only when the followed
// system was loaded under that name. The zero deltas suit a begin, which has no movement yet.
TouchEvent Event(const char* kind, int frame, glm::vec2 position, glm::vec2 delta = {0, 0},
                 glm::vec2 deltaSinceBegin = {0, 0})
{
    return TouchEvent{"Touch", kind, frame, position, delta, deltaSinceBegin};
}

// The length of frameStates also decides how many frames the scenario runs, so it has to reach
// past the last scripted step for the effects of that step to be seen.
struct Scenario {
    const char* name;
    std::vector<Step> script;
    std::vector<TouchEvent> events;
    // The system's FrameState read in each frame's Update, from frame 1 on.
    std::vector<State> frameStates;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Scenario; failures then show the scenario's name instead of a dump of its bytes.
void PrintTo(const Scenario& scenario, std::ostream* out)
{
    *out << scenario.name;
}

// Hands the steps to the backend, each tagged with its frame number. Frames count from 1, so a
// press in frame 2 leaves frame 1 as an untouched one.
void Script(Engine::HeadlessBackend& backend, const std::vector<Step>& script)
{
    for (const Step& step : script) {
        switch (step.action) {
        case Step::Action::Press:
            backend.PressAt(step.frame, step.position);
            break;
        case Step::Action::Move:
            backend.MoveTo(step.frame, step.position);
            break;
        case Step::Action::Release:
            backend.ReleaseAt(step.frame);
            break;
        case Step::Action::Cancel:
            backend.CancelAt(step.frame);
            break;
        }
    }
}

// Reads a system in its Update, which comes after the touch driver's tick of the same frame.
class TouchProbe : public Engine::Component {
public:
    struct Reading {
        TouchState frameState;
        glm::vec2 touchPosition, screenPosition, screenDelta;
    };
    // Not owned, and Update dereferences it unchecked, so it must be set before the first frame
    // runs.
    TouchInputSystemSO* system = nullptr;
    std::vector<Reading> readings;

protected:
    void Update() override
    {
        // One reading is added per Update, so index i holds frame i + 1.
        readings.push_back({system->FrameState(), system->TouchPosition(), system->ScreenPosition(),
                            system->ScreenDelta()});
    }
};

class TouchInputSystemScenarioTest : public TouchFrameLoop, public ::testing::WithParamInterface<Scenario> {};

TEST_P(TouchInputSystemScenarioTest, RaisesTheEventsOfTheTouchInTheFrameItHappens)
{
    const Scenario& scenario = GetParam();
    // The probe exists before the driver: it still reads each frame's touch in that frame.
    TouchProbe& probe = *app.Scenes().PersistentScene().CreateObject("Probe").AddComponent<TouchProbe>();
    TouchInputSystemSO& system = LoadSystem("Touch");
    log.Follow(system);
    probe.system = &system;
    Script(backend, scenario.script);

    app.RunFrames(static_cast<int>(scenario.frameStates.size()));

    // Exact comparison, including the order of events and their float members; it holds because
    // the scripted positions are whole numbers, whose differences are exact.
    EXPECT_EQ(log.events, scenario.events);
    // Stops the test on a mismatch, since the loop below indexes readings by the expected count.
    ASSERT_EQ(probe.readings.size(), scenario.frameStates.size());
    for (std::size_t i = 0; i < scenario.frameStates.size(); ++i) {
        EXPECT_EQ(probe.readings[i].frameState.state, scenario.frameStates[i]) << "frame " << i + 1;
    }
}

// Deltas are in pixels: Delta is the step from the previous sample and DeltaSinceBegin the
// distance from the press. In the drag scenario, (100, 200) to (130, 240) to (160, 300) gives a
// last step of (30, 60) and a total of (60, 100), which the release repeats. A press and release
// scripted for the same frame are spread over two, so both events are still raised.
const Scenario scenarios[] = {
    {"PressAndReleaseInOneFrameBeginThenReleaseInTheNextFrame",
     {Press(2, {100, 200}), Release(2)},
     {Event("begin", 2, {100, 200}), Event("release", 3, {100, 200})},
     {State::UP, State::DOWN, State::RELEASED, State::UP}},
    {"ACancelledDragEndsWithACancelAtTheLastHeldStepAndNoRelease",
     {Press(2, {100, 200}), Move(3, {130, 240}), Cancel(4), Release(5)},
     {Event("begin", 2, {100, 200}), Event("touching", 3, {130, 240}, {30, 40}, {30, 40}),
      Event("cancel", 4, {130, 240}, {30, 40}, {30, 40})},
     {State::UP, State::DOWN, State::TOUCHING, State::CANCELLED, State::UP}},
    {"PressAndReleaseOnConsecutiveFramesReleasesWhereItWasPressed",
     {Press(2, {100, 200}), Release(3)},
     {Event("begin", 2, {100, 200}), Event("release", 3, {100, 200})},
     {State::UP, State::DOWN, State::RELEASED, State::UP}},
    {"ADragReportsEachStepAndTheReleaseRepeatsTheLastHeldStep",
     {Press(2, {100, 200}), Move(3, {130, 240}), Move(4, {160, 300}), Release(5)},
     {Event("begin", 2, {100, 200}), Event("touching", 3, {130, 240}, {30, 40}, {30, 40}),
      Event("touching", 4, {160, 300}, {30, 60}, {60, 100}), Event("release", 5, {160, 300}, {30, 60}, {60, 100})},
     {State::UP, State::DOWN, State::TOUCHING, State::TOUCHING, State::RELEASED, State::UP}},
    {"AStillHeldFrameStillRaisesTouchingWithNoMovement",
     {Press(2, {100, 200}), Move(3, {110, 220}), Release(5)},
     {Event("begin", 2, {100, 200}), Event("touching", 3, {110, 220}, {10, 20}, {10, 20}),
      Event("touching", 4, {110, 220}, {0, 0}, {10, 20}), Event("release", 5, {110, 220}, {0, 0}, {10, 20})},
     {State::UP, State::DOWN, State::TOUCHING, State::TOUCHING, State::RELEASED}},
    {"ANewTouchBeginsWithNoMovementWhereverTheLastOneEnded",
     {Press(2, {100, 200}), Move(3, {150, 250}), Release(4), Press(6, {700, 1500}), Release(7)},
     {Event("begin", 2, {100, 200}), Event("touching", 3, {150, 250}, {50, 50}, {50, 50}),
      Event("release", 4, {150, 250}, {50, 50}, {50, 50}), Event("begin", 6, {700, 1500}),
      Event("release", 7, {700, 1500})},
     {State::UP, State::DOWN, State::TOUCHING, State::RELEASED, State::UP, State::DOWN, State::RELEASED}},
};

// The scenario name becomes part of the test name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Touches, TouchInputSystemScenarioTest, ::testing::ValuesIn(scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

class TouchInputSystemTest : public TouchFrameLoop {};

TEST_F(TouchInputSystemTest, PositionsReadZeroFromTheReleaseUntilTheNextPress)
{
    TouchProbe& probe = *app.Scenes().PersistentScene().CreateObject("Probe").AddComponent<TouchProbe>();
    TouchInputSystemSO& system = LoadSystem("Touch");
    probe.system = &system;
    Script(backend, {Press(2, {100, 200}), Move(3, {160, 260}), Release(4), Press(7, {300, 400})});
    app.RunFrames(7);

    struct Expected {
        glm::vec2 touchPosition, screenPosition, screenDelta;
    };
    // Screen values are pixels divided by the 1000 by 2000 screen, per axis. In frame 3, (160,
    // 260) gives (0.16, 0.13), and the step of (60, 60) gives (0.06, 0.03).
    const Expected expected[] = {
        {{0, 0}, {0, 0}, {0, 0}},
        {{100, 200}, {0.1f, 0.1f}, {0, 0}},
        {{160, 260}, {0.16f, 0.13f}, {0.06f, 0.03f}},
        {{0, 0}, {0, 0}, {0, 0}}, // released
        {{0, 0}, {0, 0}, {0, 0}},
        {{0, 0}, {0, 0}, {0, 0}},
        {{300, 400}, {0.3f, 0.2f}, {0, 0}},
    };
    ASSERT_EQ(probe.readings.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const std::string frame = "frame " + std::to_string(i + 1);
        ExpectNear(probe.readings[i].touchPosition, expected[i].touchPosition, frame + " TouchPosition");
        ExpectNear(probe.readings[i].screenPosition, expected[i].screenPosition, frame + " ScreenPosition");
        ExpectNear(probe.readings[i].screenDelta, expected[i].screenDelta, frame + " ScreenDelta");
    }
}

TEST_F(TouchInputSystemTest, ReadingsOfAMovingTouchScaleOnlyDeltaBySensibility)
{
    TouchInputSystemSO& system = LoadSystem("Touch", R"("_sensibility": 2)");
    // The screen values expected below are pixels divided by this size.
    Engine::Screen::SetSize(1000, 2000);
    float handedSensibility = 0.0f;
    system.OnTouching.Add(Engine::Delegate<void(TouchInput)>::FromCallable(
        [&](TouchInput input) { handedSensibility = input.Sensibility; }));
    system.Tick(TouchState({100, 200}, State::DOWN));
    system.Tick(TouchState({130, 160}, State::TOUCHING));
    system.Tick(TouchState({190, 80}, State::TOUCHING));

    EXPECT_FLOAT_EQ(system.Sensibility(), 2.0f);
    EXPECT_FLOAT_EQ(handedSensibility, 2.0f);
    // The last step runs from (130, 160) to (190, 80), so (60, -80) in pixels. Divided by the
    // screen size that is (0.06, -0.04), and only Delta then doubles it to (0.12, -0.08).
    ExpectNear(system.RealDelta(), {60, -80}, "RealDelta");
    ExpectNear(system.ScreenDelta(), {0.06f, -0.04f}, "ScreenDelta");
    ExpectNear(system.Delta(), {0.12f, -0.08f}, "Delta");
    EXPECT_FLOAT_EQ(system.Horizontal(), 0.06f);
    EXPECT_FLOAT_EQ(system.Vertical(), -0.04f);
    // Direction is the normalised screen delta, not the pixel one: about (0.83, -0.55), where the
    // pixels would give (0.6, -0.8).
    const float length = std::sqrt(0.06f * 0.06f + 0.04f * 0.04f);
    ExpectNear(system.Direction(), {0.06f / length, -0.04f / length}, "Direction");
    // From the press at (100, 200) the touch has moved (90, -120) pixels, which is (0.09, -0.06)
    // of the screen; the sensibility of 2 is not applied.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(system.DeltaSinceStartTouch(), glm::vec3(0.09f, -0.06f, 0.0f), 1e-6f)));
    EXPECT_EQ(system.RealDeltaSinceStartTouch(), glm::vec3(90, -120, 0));
    ExpectNear(system.TouchPosition(), {190, 80}, "TouchPosition");
    ExpectNear(system.ScreenPosition(), {0.19f, 0.04f}, "ScreenPosition");
    ExpectNear(system.ToScreenPosition({500, 500}), {0.5f, 0.25f}, "ToScreenPosition");
    EXPECT_EQ(system.FrameState(), TouchState({190, 80}, State::TOUCHING));

    // Repeating the position makes the step zero, whose direction must be zero and not the result
    // of dividing by a zero length.
    system.Tick(TouchState({190, 80}, State::TOUCHING));
    ExpectNear(system.Direction(), {0, 0}, "Direction of no movement");
}

TEST_F(TouchInputSystemTest, HandlersRunBeforeTheSampleIsStoredAndBeforeTheReleaseClearsThePositions)
{
    TouchInputSystemSO& system = LoadSystem("Touch");
    std::vector<std::pair<TouchState, glm::vec2>> seen; // FrameState and TouchPosition inside each handler
    // The same delegate serves both events, so seen holds the begin first and the release second.
    const auto note = Engine::Delegate<void(TouchInput)>::FromCallable(
        [&](TouchInput) { seen.emplace_back(system.FrameState(), system.TouchPosition()); });
    system.OnTouchBegin.Add(note);
    system.OnRelease.Add(note);
    system.Tick(TouchState({100, 200}, State::DOWN));
    system.Tick(TouchState({555, 555}, State::RELEASED));

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].first, TouchState());                         // still the sample before
    EXPECT_EQ(seen[1].first, TouchState({100, 200}, State::DOWN));  // the begin, not yet the release
    EXPECT_EQ(seen[1].second, glm::vec2(100, 200));                 // not yet cleared
    // The release sample is stored with its own position, although TouchPosition reads zero and
    // the handler saw (100, 200).
    EXPECT_EQ(system.FrameState(), TouchState({555, 555}, State::RELEASED));
    EXPECT_EQ(system.TouchPosition(), glm::vec2(0, 0));
}

TEST_F(TouchInputSystemTest, ADisabledSystemOnlyClearsItsCurrentAndLastPositions)
{
    TouchInputSystemSO& system = LoadSystem("Touch");
    Engine::Screen::SetSize(1000, 2000);
    system.Tick(TouchState({100, 200}, State::DOWN));
    system.Tick(TouchState({130, 260}, State::TOUCHING));
    // Followed only after the two enabled ticks, so anything in the log was raised while the
    // system was disabled.
    log.Follow(system);
    system.SetEnabled(false);

    const State states[] = {State::TOUCHING, State::RELEASED, State::DOWN};
    for (State state : states) {
        system.Tick(TouchState({400, 400}, state));
    }
    EXPECT_TRUE(log.events.empty());
    // The last sample taken while enabled stays; the three later ones are not stored.
    EXPECT_EQ(system.FrameState(), TouchState({130, 260}, State::TOUCHING));
    EXPECT_EQ(system.TouchPosition(), glm::vec2(0, 0));
    // Current and last positions are both zero, so their difference is too. The distance from the
    // start below becomes (0, 0) minus the kept (100, 200).
    EXPECT_EQ(system.RealDelta(), glm::vec2(0, 0));
    // The start of the touch is kept.
    EXPECT_EQ(system.RealDeltaSinceStartTouch(), glm::vec3(-100, -200, 0));
}

TEST_F(TouchInputSystemTest, AStateOutsideTheEnumerationIsRefusedBeforeAnythingChanges)
{
    TouchInputSystemSO& system = LoadSystem("Touch");
    log.Follow(system);
    system.Tick(TouchState({100, 200}, State::DOWN));
    try {
        system.Tick(TouchState({300, 300}, static_cast<State>(9)));
        // Reached only if Tick does not throw; an exception of another type escapes the catch and
        // fails the test as well.
        ADD_FAILURE() << "no error for the state 9";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("the touch state 9"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("\"Touch\""), std::string::npos) << error.what();
    }
    EXPECT_EQ(system.FrameState(), TouchState({100, 200}, State::DOWN));
    EXPECT_EQ(system.TouchPosition(), glm::vec2(100, 200));
    // Just the begin from the valid first tick; the refused sample raised nothing.
    EXPECT_EQ(log.events.size(), 1u);
}

} // namespace
} // namespace Tarnwick::Framework
