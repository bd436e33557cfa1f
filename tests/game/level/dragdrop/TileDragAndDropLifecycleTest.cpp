/*
 * Checks how a drag-and-drop component is wired to the things around it: the touch system it
 * subscribes to, the camera it picks with, and the content file it can be loaded from. The
 * subscription tests count handlers on the touch system and then tap to see whether the component
 * reacts. The camera tests place cameras so that only the right one sees the tile under the
 * screen's centre, which makes a logged tap the proof of the choice. Frames only move forward
 * within a test, so successive taps use later frames.
 */
#include "game/level/TileDragAndDrop.h"

#include "DragAndDropFrameLoop.h"
#include "TouchScript.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using namespace Testing;
using Engine::LogCapture;
using Engine::LogLevel;

const glm::vec2 Centre = Pixel(0, 0);

// Handler counts in the order begin, touching, release: the three events whose subscriptions these
// tests watch.
std::array<std::size_t, 3> Subscribers(const Framework::TouchInputSystemSO& system)
{
    return {system.OnTouchBegin.Count(), system.OnTouching.Count(), system.OnRelease.Count()};
}

// Takes the counts by value, so the caller's baseline stays unchanged and can be compared again
// later.
std::array<std::size_t, 3> Plus(std::array<std::size_t, 3> counts, std::size_t more)
{
    for (std::size_t& count : counts) {
        count += more;
    }
    return counts;
}

class TileDragAndDropLifecycleTest : public DragAndDropFrameLoop {
protected:
    // A tap on the centre tile in two frames from `frame` on; the frame after it has run.
    void TapAt(int frame)
    {
        // TapAt(1) presses in frame 1, releases in 2 and runs through 3, so the next free frame is
        // 4. That is why the calls in a test go 1, 4, 7.
        Play(backend, {Press(frame, Centre), Release(frame + 1)});
        RunThrough(frame + 2);
    }
};

TEST_F(TileDragAndDropLifecycleTest, ItsHandlersAreSubscribedWhileItIsEnabledAndFollowTheSystemItIsGiven)
{
    Framework::TouchInputSystemSO& other = *LoadSystem("Other");
    // Taken before the component exists, so handlers that others may have on the system don't
    // affect the comparisons.
    const auto base = Subscribers(*touch);
    const auto otherBase = Subscribers(other);
    TopCamera();
    TileController& tile = MakeTile("A", glm::vec3(0.0f));
    TileDragAndDrop& dragAndDrop = MakeDragAndDrop({&tile});
    // MakeDragAndDrop activates the object as its last step, so the component is already enabled
    // and subscribed here.
    EXPECT_EQ(Subscribers(*touch), Plus(base, 1));

    dragAndDrop.SetEnabled(false);
    EXPECT_EQ(Subscribers(*touch), base);
    TapAt(1);
    EXPECT_TRUE(log.gestures.empty()) << "a disabled component hears no touches";

    dragAndDrop.SetEnabled(true);
    // One handler more than the baseline, not two: switching off and on again must not pile up
    // subscriptions.
    EXPECT_EQ(Subscribers(*touch), Plus(base, 1));
    TapAt(4);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"5 tap A (0, 0, 0) from (0, 0, 0)"}));

    dragAndDrop.SetTouchInputSystem(Engine::Ref<Framework::TouchInputSystemSO>(&other));
    // Changing the system on an enabled component moves its handlers at once: the old system is
    // back at its baseline and the new one has one more on each event.
    EXPECT_EQ(Subscribers(*touch), base);
    EXPECT_EQ(Subscribers(other), Plus(otherBase, 1));

    World().DestroyImmediate(dragAndDrop.GetSceneObject());
    // Destroying the object while the component is still enabled has to remove its handlers as
    // well.
    EXPECT_EQ(Subscribers(other), otherBase);
    TapAt(7); // would reach a freed component if it were still subscribed
}

TEST_F(TileDragAndDropLifecycleTest, ChangingTheSystemWhileDisabledSubscribesOnlyOnEnable)
{
    Framework::TouchInputSystemSO& other = *LoadSystem("Other");
    const auto base = Subscribers(*touch);
    const auto otherBase = Subscribers(other);
    TopCamera();
    TileController& tile = MakeTile("A", glm::vec3(0.0f));
    TileDragAndDrop& dragAndDrop = MakeDragAndDrop({&tile});
    dragAndDrop.SetEnabled(false);
    // The component is disabled here, so the new system is only remembered; the unchanged count on
    // the next line shows that nothing was subscribed.
    dragAndDrop.SetTouchInputSystem(Engine::Ref<Framework::TouchInputSystemSO>(&other));
    EXPECT_EQ(Subscribers(other), otherBase);
    dragAndDrop.SetEnabled(true);
    // Enabling must use the system set last and leave the first one alone.
    EXPECT_EQ(Subscribers(*touch), base);
    EXPECT_EQ(Subscribers(other), Plus(otherBase, 1));
}

TEST_F(TileDragAndDropLifecycleTest, EnablingWithoutATouchSystemReportsTheMissingFieldAndASetOneIsHeard)
{
    TopCamera();
    TileController& tile = MakeTile("A", glm::vec3(0.0f));
    // Has to exist before the component is made, because the error is reported during the
    // activation inside MakeDragAndDrop.
    LogCapture capture;
    // The fixture assigns its own touch system first and runs this lambda afterwards, so the null
    // replaces it before activation.
    TileDragAndDrop& dragAndDrop = MakeDragAndDrop(
        {&tile}, [](TileDragAndDrop& component) { component.SetTouchInputSystem(nullptr); });
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "_touchInputSystem")) << "the fault names the field";

    // The component is not enabled again after this, so the tap below shows that setting a system
    // subscribes at once.
    dragAndDrop.SetTouchInputSystem(Engine::Ref<Framework::TouchInputSystemSO>(touch));
    TapAt(1);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"2 tap A (0, 0, 0) from (0, 0, 0)"}));
}

// Which camera picks: the top camera over the origin sees tile "A" under the screen's centre;
// the one over x = 5 sees empty space there.
TEST_F(TileDragAndDropLifecycleTest, AnUnsetCameraIsTheMainCameraWhenCreated)
{
    Engine::Camera& main = TopCamera();
    TileController& tile = MakeTile("A", glm::vec3(0.0f));
    TileDragAndDrop& dragAndDrop = MakeDragAndDrop({&tile});
    // Checked before any touch, so the camera must have been taken while the component was
    // created.
    EXPECT_EQ(dragAndDrop.GetCamera().Get(), &main);
    TapAt(1);
    EXPECT_EQ(log.gestures.size(), 1u);
}

TEST_F(TileDragAndDropLifecycleTest, AMainCameraEnabledAfterTheComponentIsTakenAtTheFirstTouch)
{
    TileController& tile = MakeTile("A", glm::vec3(0.0f));
    TileDragAndDrop& dragAndDrop = MakeDragAndDrop({&tile});
    // Created after the component, which therefore had no camera to find on activation and must
    // look again when touched.
    Engine::Camera& main = TopCamera();
    TapAt(1);
    EXPECT_EQ(dragAndDrop.GetCamera().Get(), &main);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"2 tap A (0, 0, 0) from (0, 0, 0)"}));
}

TEST_F(TileDragAndDropLifecycleTest, ASetCameraIsUsedRatherThanTheMainOne)
{
    // From here the centre pixel looks at (5, 0, 0), well outside the tile's box of half a unit
    // around the origin. Picking with this camera would log nothing.
    TopCamera("main", {5.0f, 0.0f});
    Engine::Camera& own = TopCamera("own", {0.0f, 0.0f}, false);
    TileController& tile = MakeTile("A", glm::vec3(0.0f));
    MakeDragAndDrop({&tile}, [&](TileDragAndDrop& dragAndDrop) {
        dragAndDrop.SetCamera(Engine::Ref<Engine::Camera>(&own));
    });
    TapAt(1);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"2 tap A (0, 0, 0) from (0, 0, 0)"}));
}

TEST_F(TileDragAndDropLifecycleTest, ADestroyedCameraGivesWayToTheMainOne)
{
    TopCamera("main", {0.0f, 0.0f});
    // The roles are swapped here: the component's own camera would miss the tile, so the tap is
    // logged only if the main one takes over.
    Engine::Camera& own = TopCamera("own", {5.0f, 0.0f}, false);
    TileController& tile = MakeTile("A", glm::vec3(0.0f));
    MakeDragAndDrop({&tile}, [&](TileDragAndDrop& dragAndDrop) {
        dragAndDrop.SetCamera(Engine::Ref<Engine::Camera>(&own));
    });
    // Destroyed after the component was given it, which leaves the component with a reference to a
    // camera that is gone.
    World().DestroyImmediate(own.GetSceneObject());
    TapAt(1);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"2 tap A (0, 0, 0) from (0, 0, 0)"}));
}

TEST_F(TileDragAndDropLifecycleTest, WithNoCameraATouchIsReportedAndIgnoredUntilThereIsOne)
{
    TileController& tile = MakeTile("A", glm::vec3(0.0f));
    MakeDragAndDrop({&tile});
    {
        // The inner scope limits the capture to the touch that is expected to fail.
        LogCapture capture;
        TapAt(1);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "_camera")) << "the fault names the field";
        EXPECT_TRUE(log.gestures.empty());
    }
    TopCamera();
    // The failed lookup must not be final: the component searches again at this touch and finds
    // the camera just made.
    TapAt(4);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"5 tap A (0, 0, 0) from (0, 0, 0)"}));
}

// A scene as content describes it: the component comes before the camera it falls back to, its
// targets are listed by reference, and its tunables are set in the file.
TEST_F(TileDragAndDropLifecycleTest, ASceneFromContentPlaysAWholeDrag)
{
    // Written before LoadScene, which reads it by the name "Level". The camera's rotation is a
    // quarter turn about x, the same as LookingDown, and extents of 0.5 give the unit box that
    // MakeTile builds by default. Both tiles lie under the screen's centre, High one unit above
    // Low.
    folder.Write("scenes/Level.json", R"({"$type": "Scene", "objects": [
        {"name": "Drag and drop", "components": [{"$type": "TileDragAndDrop",
            "_touchInputSystem": {"$ref": "input/Touch.json"},
            "_draggingTargetScale": 0.5, "_dragDeadZone": 4, "_dragOffSet": [0, 0, 1],
            "_target": [{"$ref": "#high"}, {"$ref": "#low"}]}]},
        {"name": "Camera", "components": [
            {"$type": "Transform", "localPosition": [0, 10, 0], "localRotation": [0.70710678, 0, 0, 0.70710678]},
            {"$type": "Camera", "orthographic": true, "orthographicSize": 5, "isMain": true}]},
        {"name": "Low", "$id": "low", "components": [
            {"$type": "BoundsArea", "_bounds": {"center": [0, 0, 0], "extents": [0.5, 0.5, 0.5]}},
            {"$type": "TileController", "_bounds": {"$ref": "#low"}}]},
        {"name": "High", "$id": "high", "components": [
            {"$type": "Transform", "localPosition": [0, 1, 0]},
            {"$type": "BoundsArea", "_bounds": {"center": [0, 0, 0], "extents": [0.5, 0.5, 0.5]}},
            {"$type": "TileController", "_bounds": {"$ref": "#high"}}]}]})");
    app.Scenes().LoadScene("Level");
    Engine::Scene* level = app.Scenes().GetActiveScene();
    ASSERT_NE(level, nullptr);
    // The component came from content, not from MakeDragAndDrop, so the log is attached by hand,
    // before the first touch is played.
    log.Follow(*level->FindObject("Drag and drop")->GetComponent<TileDragAndDrop>());

    // A tick of 2 pixels (4 squared) stays in the dead zone; the next one drags.
    Play(backend, {Press(1, Centre), Move(2, Centre + glm::vec2(2.0f, 0.0f)), Move(3, Pixel(1, 0)), Release(4)});
    // The touch ends over (1, 0, 0) and the offset adds (0, 0, 1), so High lands at (1, 0, 1), its
    // y going from 1 to the plane's 0.
    RunThrough(5);
    EXPECT_EQ(log.gestures, (std::vector<std::string>{"3 selected High (0, 1, 0) from (0, 1, 0)",
                                                       "3 drag High (1, 0, 1) from (0, 1, 0)",
                                                       "4 release High (1, 0, 1) from (0, 1, 0)"}));
    ExpectNear(level->FindObject("High")->GetTransform().GetLocalScale(), glm::vec3(0.5f), "the dragged tile's scale");
}

} // namespace
} // namespace Tarnwick::Game
