/*
 * Runs a whole Application on a headless backend and checks the order and timing of its frames.
 * Recorder components and small callbacks write their moments to a shared log, each entry led by
 * the frame count, and the tests compare that log with the expected sequence. Within a frame the
 * order is early update, starts and updates, routines, late updates, then tweens. Other tests
 * check the scripted pointer, the virtual clock and an exception thrown in an update.
 */
#include "engine/platform/Application.h"

#include "engine/EngineTypes.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/WaitFrames.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace Tarnwick::Engine {
namespace {

// Shared by every test of the fixture, so SetUp empties it before each one.
std::vector<std::string> g_log;

void Note(const std::string& what)
{
    // The count is 0 until the first frame runs, so anything logged during a test's setup starts
    // with 0.
    g_log.push_back(std::to_string(Time::Current().GetFrameCount()) + " " + what);
}

// Logs its moments; can run an action in its first Update.
class Recorder : public Component {
public:
    std::function<void(Recorder&)> onFirstUpdate;

protected:
    void Awake() override { Note("awake " + GetObjectName()); }
    void OnEnable() override { Note("enable " + GetObjectName()); }
    void Start() override { Note("start " + GetObjectName()); }
    void Update() override
    {
        Note("update " + GetObjectName());
        if (onFirstUpdate) {
            // The action is taken out and the member cleared before the call, so it runs once even
            // if it throws. The explicit nullptr is needed because a moved-from std::function may
            // still hold a target.
            auto action = std::move(onFirstUpdate);
            onFirstUpdate = nullptr;
            action(*this);
        }
    }
    void LateUpdate() override { Note("late " + GetObjectName()); }
    void OnDisable() override { Note("disable " + GetObjectName()); }
    void OnDestroy() override { Note("destroy " + GetObjectName()); }
};

class ApplicationTest : public ::testing::Test {
protected:
    // Registration is done once for the whole suite, before the first fixture and its Application
    // are built.
    static void SetUpTestSuite() { RegisterEngineTypes(); }
    void SetUp() override { g_log.clear(); }

    Scene& World() { return app.Scenes().PersistentScene(); }

    // The order of these members matters: the Application is built from the backend and the
    // folder's path, so it must come after both, and it is then destroyed before them.
    TemporaryFolder folder;
    HeadlessBackend backend{{720, 1280}};
    Application app{backend, folder.Path()};
};

TEST_F(ApplicationTest, RunsTheMomentsOfAFrameInTheirOrder)
{
    // Awake and OnEnable run inside AddComponent, before any frame, which is why the log opens
    // with entries of frame 0.
    Recorder* first = World().CreateObject("A").AddComponent<Recorder>();
    app.earlyUpdate.Add(Delegate<void()>::FromCallable([] { Note("early"); }));
    // Created during A's first update: awoken and enabled at once, started (and updated) from the
    // next frame on.
    first->onFirstUpdate = [](Recorder& self) {
        self.GetScene()->CreateObject("B").AddComponent<Recorder>();
        // Destroy only marks the object here: A still gets its late update in this frame, and is
        // disabled and destroyed after it.
        self.GetScene()->Destroy(self.GetSceneObject());
        Note("destroy asked");
    };
    app.RunFrames(2);
    EXPECT_EQ(g_log, (std::vector<std::string>{
                         "0 awake A", "0 enable A",                                     // before any frame
                         "1 early", "1 start A", "1 update A", "1 awake B", "1 enable B", "1 destroy asked",
                         "1 late A", "1 disable A", "1 destroy A", // B is not started yet; A goes at the end

                         "2 early", "2 start B", "2 update B", "2 late B"}));
}

TEST_F(ApplicationTest, RoutinesResumeAfterUpdatesAndBeforeLateUpdates)
{
    World().CreateObject("A").AddComponent<Recorder>();
    // The lambda is a temporary that dies with this statement while its coroutine lives on. It
    // must capture nothing, because captures live in the lambda object and not in the coroutine's
    // frame.
    app.Routines().Start([]() -> Routine {
        Note("routine begins");
        co_await WaitFrames(1);
        Note("routine resumes");
    }());
    app.RunFrames(1);
    // The routine runs up to its first co_await before any frame, and waiting one frame then
    // resumes it in frame 1.
    EXPECT_EQ(g_log, (std::vector<std::string>{"0 awake A", "0 enable A", "0 routine begins", "1 start A",
                                               "1 update A", "1 routine resumes", "1 late A"}));
}

TEST_F(ApplicationTest, TweensAdvanceAfterLateUpdatesByTheScaledFrameTime)
{
    World().CreateObject("A").AddComponent<Recorder>();
    app.GetTime().SetTimeScale(0.5f);
    float value = 0.0f;
    // The tween writes through the pointer to the local value, so the value has to outlive the
    // frames that are run.
    app.Tweens().To<float>(&value, 1.0f, 1.0f).SetEase(Ease::Linear).OnUpdate([] { Note("tween"); });
    app.RunFrames(1);
    EXPECT_EQ(g_log.back(), "1 tween");
    EXPECT_EQ(g_log[g_log.size() - 2], "1 late A");
    // One frame of 1/60 s at half speed is 1/120 s of a linear one-second tween from 0 to 1, so
    // the value is about 0.0083.
    EXPECT_NEAR(value, 0.5f / 60.0f, 1e-5f);
}

TEST_F(ApplicationTest, TheScriptedPointerAndScreenReachTheFrame)
{
    backend.PressAt(2, {100, 200});
    backend.MoveTo(3, {110, 220});
    backend.ReleaseAt(4);
    backend.PressAt(5, {5, 5});
    backend.ReleaseAt(5); // a tap inside one frame: pressed in frame 5, released in frame 6
    struct Reading {
        bool pressed, held, released;
        glm::vec2 position;
    };
    std::vector<Reading> readings;
    // The reading is taken in the early update, so it also shows that the frame's pointer is in
    // place before any component updates.
    app.earlyUpdate.Add(Delegate<void()>::FromCallable([&] {
        const Pointer& pointer = Pointer::Primary();
        readings.push_back({pointer.WasPressedThisFrame(), pointer.IsPressed(), pointer.WasReleasedThisFrame(),
                            pointer.Position()});
    }));
    app.RunFrames(7);
    // Stops the test on a wrong count, because the loop below indexes the seven expected rows by
    // the number of readings.
    ASSERT_EQ(readings.size(), 7u);
    const Reading expected[] = {{false, false, false, {0, 0}},    {true, true, false, {100, 200}},
                                {false, true, false, {110, 220}}, {false, false, true, {110, 220}},
                                {true, true, false, {5, 5}},      {false, false, true, {5, 5}},
                                {false, false, false, {5, 5}}};
    for (std::size_t i = 0; i < readings.size(); ++i) {
        EXPECT_EQ(readings[i].pressed, expected[i].pressed) << "frame " << i + 1;
        EXPECT_EQ(readings[i].held, expected[i].held) << "frame " << i + 1;
        EXPECT_EQ(readings[i].released, expected[i].released) << "frame " << i + 1;
        EXPECT_EQ(readings[i].position, expected[i].position) << "frame " << i + 1;
    }
    EXPECT_EQ(Screen::GetWidth(), 720);
    EXPECT_EQ(Screen::GetHeight(), 1280);
}

TEST_F(ApplicationTest, TheVirtualClockFollowsTheTargetFrameRateAndTimeScale)
{
    app.GetTime().SetTargetFrameRate(30);
    app.GetTime().SetTimeScale(0.5f);
    app.RunFrames(3);
    EXPECT_EQ(app.GetTime().GetFrameCount(), 3);
    // Three frames at 30 per second make 0.1 s of real time, and the time scale of 0.5 halves that
    // to 0.05 s of game time. The clock is virtual, so the speed of the machine plays no part.
    EXPECT_NEAR(app.GetTime().GetRealtimeSinceStart(), 0.1, 1e-6);
    EXPECT_NEAR(app.GetTime().GetTimeSinceStart(), 0.05, 1e-6);
    // The frame named here is not run: the count goes on from 3, and Run returns after frame 4.
    backend.QuitAt(5);
    app.Run();
    EXPECT_EQ(app.GetTime().GetFrameCount(), 4);
}

TEST_F(ApplicationTest, AnExceptionInAMomentIsLoggedAndTheFrameGoesOn)
{
    // A is created first and updates first, so B's update in the same frame shows that the
    // exception did not end the round.
    Recorder* failing = World().CreateObject("A").AddComponent<Recorder>();
    World().CreateObject("B").AddComponent<Recorder>();
    failing->onFirstUpdate = [](Recorder&) { throw std::runtime_error("boom"); };
    // The capture has to exist before the frame runs to receive the error logged in it.
    LogCapture log;
    app.RunFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Update failed: boom"));
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "1 update B"), g_log.end());
}

} // namespace
} // namespace Tarnwick::Engine
