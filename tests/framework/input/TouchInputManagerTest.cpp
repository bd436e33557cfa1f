/*
 * Tests the scene component that ticks one touch input system by itself and passes on its
 * readings. If that system is also enabled, the driver ticks it too, so one pointer sample is
 * processed twice in a frame; the first test pins down the resulting events. The others cover a
 * disabled system, the scaling of the readings and a component without a system.
 */
#include "TouchFrameLoop.h"

#include "engine/log/LogCapture.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "framework/input/TouchInputManager.h"

namespace Tarnwick::Framework {
namespace {

using State = TouchState::State;

// The system name is fixed, so a test comparing with these events has to load its system as
// "Touch".
TouchEvent Event(const char* kind, int frame, glm::vec2 position, glm::vec2 delta, glm::vec2 deltaSinceBegin)
{
    return TouchEvent{"Touch", kind, frame, position, delta, deltaSinceBegin};
}

// The stand-alone manager, placed by a scene file that refers to the system's asset.
class TouchInputManagerTest : public TouchFrameLoop {
protected:
    // Call LoadSystem("Touch") first: the scene refers to input/Touch.json, which that call
    // writes.
    TouchInputManager& LoadManagerScene()
    {
        folder.Write("scenes/Level.json", R"({"$type": "Scene", "objects": [{"name": "Mover", "components": [
            {"$type": "TouchInputManager", "touchInputSystem": {"$ref": "input/Touch.json"}}]}]})");
        app.Scenes().LoadScene("Level");
        return *app.Scenes().GetActiveScene()->FindObject("Mover")->GetComponent<TouchInputManager>();
    }
};

TEST_F(TouchInputManagerTest, AnEnabledSystemItAlsoTicksIsTickedTwicePerFrameWithTheSameSample)
{
    TouchInputSystemSO& system = LoadSystem("Touch");
    log.Follow(system);
    // The same address proves that the scene's reference and the loaded asset are one object,
    // which the double tick depends on.
    EXPECT_EQ(LoadManagerScene().GetTouchInputSystem().Get(), &system);
    backend.PressAt(2, {100, 200});
    backend.MoveTo(3, {130, 240});
    backend.ReleaseAt(4);
    app.RunFrames(4);
    // In frame 3 the first tick moves from {100, 200} to {130, 240}, and the second starts at
    // {130, 240} and finds no movement. The first release repeats that zero step. It then clears
    // the position, so the second one measures {0, 0} minus the start {100, 200}, giving {-100,
    // -200}.
    EXPECT_EQ(log.events, (std::vector<TouchEvent>{
                              Event("begin", 2, {100, 200}, {0, 0}, {0, 0}),
                              Event("begin", 2, {100, 200}, {0, 0}, {0, 0}),
                              Event("touching", 3, {130, 240}, {30, 40}, {30, 40}),
                              Event("touching", 3, {130, 240}, {0, 0}, {30, 40}), // no movement left
                              Event("release", 4, {130, 240}, {0, 0}, {30, 40}),
                              Event("release", 4, {0, 0}, {0, 0}, {-100, -200}), // after the first one's reset
                          }));
}

TEST_F(TouchInputManagerTest, ADisabledSystemGainsNothingFromItsTicks)
{
    TouchInputSystemSO& system = LoadSystem("Touch", R"("_startEnabled": false)");
    log.Follow(system);
    LoadManagerScene();
    backend.PressAt(2, {100, 200});
    backend.MoveTo(3, {130, 240});
    app.RunFrames(3);
    // The component's ticks still reach the system, but while disabled it raises nothing and
    // stores no sample.
    EXPECT_TRUE(log.events.empty());
    EXPECT_EQ(system.FrameState(), TouchState());
    EXPECT_EQ(system.TouchPosition(), glm::vec2(0, 0));
}

TEST_F(TouchInputManagerTest, ItsReadingsAreTheSystemsUnscaledScreenReadings)
{
    TouchInputSystemSO& system = LoadSystem("Touch", R"("_sensibility": 3)");
    TouchInputManager& manager = LoadManagerScene();
    Engine::Screen::SetSize(1000, 2000);
    // Ticked directly, without running frames, so just these two samples count. The step is {60,
    // -80} pixels, which on a 1000 by 2000 screen gives {0.06, -0.04}. With the sensibility of 3
    // applied, the horizontal part would be 0.18.
    system.Tick(TouchState({100, 200}, State::DOWN));
    system.Tick(TouchState({160, 120}, State::TOUCHING));

    ExpectNear(manager.Delta(), system.ScreenDelta(), "Delta");
    ExpectNear(manager.Delta(), {0.06f, -0.04f}, "Delta");
    EXPECT_FLOAT_EQ(manager.Horizontal(), 0.06f);
    EXPECT_FLOAT_EQ(manager.Vertical(), -0.04f);
    ExpectNear(manager.Direction(), system.Direction(), "Direction");
    EXPECT_EQ(manager.DeltaSinceStartTouch(), system.DeltaSinceStartTouch());

    // Without a system the readings fall back to zero, so callers need no check of their own.
    manager.SetTouchInputSystem(nullptr);
    ExpectNear(manager.Delta(), {0, 0}, "Delta without a system");
    EXPECT_EQ(manager.Horizontal(), 0.0f);
    EXPECT_EQ(manager.DeltaSinceStartTouch(), glm::vec3(0.0f));
}

TEST_F(TouchInputManagerTest, WithoutASystemItSaysSoOnceAndTicksNothing)
{
    app.Scenes().PersistentScene().CreateObject("Mover").AddComponent<TouchInputManager>();
    Engine::LogCapture capture;
    backend.PressAt(2, {100, 200});
    app.RunFrames(3);
    // Three frames but one error: the missing system is not reported again in every frame.
    EXPECT_EQ(capture.CountOf(Engine::LogLevel::Error), 1u);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "TouchInputManager on \"Mover\": touchInputSystem is not set"));
}

} // namespace
} // namespace Tarnwick::Framework
