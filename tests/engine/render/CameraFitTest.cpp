/*
 * Checks that CameraFit moves a camera so that a box fills the free part of the screen, whatever
 * the lens, screen shape or padding. The tests fit, then project the box's corners with
 * FootprintOf and compare the result with the room that padding and UI elements leave. Screen size
 * is shared by the whole process, so a test that changes it must put the default back. The first
 * fixture uses a bare Scene and calls Fit itself, while later tests run an Application, where a
 * frame can do the fitting.
 */
#include "engine/render/CameraFit.h"

#include "engine/EngineTypes.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <string>

namespace Tarnwick::Engine {
namespace {

// Where the corners of a box land on screen, as fractions of the screen (0 to 1 from the bottom
// left), and how near the nearest is to the camera.
struct Footprint {
    // The limits start inside out, so the first corner replaces both of them.
    glm::vec2 min{1e9f};
    glm::vec2 max{-1e9f};
    float nearestDepth = 1e9f;
};

// Projects the eight corners and keeps their extremes. Each of the low three bits of the index
// picks a side along one axis: index 5 is binary 101 and gives the signs (1, -1, 1). The result
// depends on the current screen size, so the screen must not change between the fit and this call.
Footprint FootprintOf(const Camera& camera, const Bounds& box)
{
    Footprint footprint;
    for (int index = 0; index < 8; ++index) {
        const glm::vec3 sign((index & 1) ? 1 : -1, (index & 2) ? 1 : -1, (index & 4) ? 1 : -1);
        const glm::vec3 screen = camera.WorldToScreenPoint(box.GetCenter() + sign * box.GetExtents());
        // The projected point is in pixels; dividing by the screen size gives fractions that can
        // be compared between screen shapes. Its z is kept apart as the depth.
        const glm::vec2 fraction = glm::vec2(screen) / Screen::GetSize();
        footprint.min = glm::min(footprint.min, fraction);
        footprint.max = glm::max(footprint.max, fraction);
        footprint.nearestDepth = std::min(footprint.nearestDepth, screen.z);
    }
    return footprint;
}

struct Lens {
    const char* name;
    bool orthographic;
};

struct ScreenShape {
    const char* name;
    glm::ivec2 size;
};

struct Padding {
    const char* name;
    glm::vec4 units; // left, right, bottom, top, where the short side is 1080
};

constexpr Lens kLenses[] = {{"Perspective", false}, {"Orthographic", true}};
constexpr ScreenShape kScreens[] = {{"TallPhone", {1170, 2532}}, {"Square", {800, 800}}, {"Landscape", {2532, 1170}}};
constexpr Padding kPaddings[] = {{"NoPadding", {0, 0, 0, 0}}, {"RoomForUi", {40, 60, 260, 300}}};

using FitCase = std::tuple<Lens, ScreenShape, Padding>;

class CameraFitTest : public ::testing::TestWithParam<FitCase> {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }
    // Runs after failed tests too, so a changed screen size does not leak into the next test.
    void TearDown() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    // A camera looking down at the board from the side of the player, tilted as the demo's is.
    CameraFit& AddFittedCamera(bool orthographic)
    {
        // The starting position is arbitrary, since the fit has to find its own; the rotation set
        // below is the part it must keep.
        SceneObject& object = scene.CreateObject("Main Camera");
        object.GetTransform().SetPosition({3, 20, -1});
        object.GetTransform().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
        camera = object.AddComponent<Camera>();
        camera->SetMain(true);
        camera->SetOrthographic(orthographic);
        camera->SetFieldOfView(50.0f);
        // The camera has to be on the object already: adding a fit to an object without one logs
        // an error, as a later test shows.
        CameraFit* fit = object.AddComponent<CameraFit>();
        fit->SetBounds(board);
        return *fit;
    }

    Scene scene{"test", Scene::Mode::Running};
    Camera* camera = nullptr;
    // A 5 x 5 board with pieces on it, off the world's centre.
    const Bounds board{glm::vec3(1, 0.4f, 2), glm::vec3(5, 0.8f, 5)};
};

TEST_P(CameraFitTest, TheWholeBoxFillsTheRoomLeftOnScreen)
{
    const auto& [lens, shape, padding] = GetParam();
    // The size is set before the fit, which works from the current screen.
    Screen::SetSize(shape.size.x, shape.size.y);
    CameraFit& fit = AddFittedCamera(lens.orthographic);
    fit.SetPadding(padding.units);
    ASSERT_TRUE(fit.Fit());

    // Padding units scale with the short side. On the 800 x 800 screen a unit is about 0.74
    // pixels, so a bottom padding of 260 takes about 193 pixels, or 0.24 of the height.
    const float pixelsPerUnit = static_cast<float>(std::min(shape.size.x, shape.size.y)) / 1080.0f;
    // The padding is ordered left, right, bottom, top, so x and z bound the room from below, and y
    // and w bound it from above.
    const glm::vec2 roomMin = glm::vec2(padding.units.x, padding.units.z) * pixelsPerUnit / glm::vec2(shape.size);
    const glm::vec2 roomMax = glm::vec2(1.0f) - glm::vec2(padding.units.y, padding.units.w) * pixelsPerUnit / glm::vec2(shape.size);
    const Footprint footprint = FootprintOf(*camera, board);
    constexpr float kTolerance = 1e-3f;
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_GE(footprint.min[axis], roomMin[axis] - kTolerance) << "axis " << axis;
        EXPECT_LE(footprint.max[axis], roomMax[axis] + kTolerance) << "axis " << axis;
    }
    // A corner in front of the near plane would be cut off, and the fractions above would say
    // nothing about it.
    EXPECT_GT(footprint.nearestDepth, camera->GetNearClipPlane());
    // As large as it fits: along one axis the box reaches both edges of the room.
    const bool fillsWidth = footprint.min.x < roomMin.x + kTolerance && footprint.max.x > roomMax.x - kTolerance;
    // Box and room seldom have the same proportions, so filling one axis is enough, and the other
    // may keep some slack.
    const bool fillsHeight = footprint.min.y < roomMin.y + kTolerance && footprint.max.y > roomMax.y - kTolerance;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "footprint " << footprint.min.x << ", " << footprint.min.y << " to "
                                           << footprint.max.x << ", " << footprint.max.y;
    EXPECT_EQ(camera->GetTransform().GetRotation(), glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)))
        << "the camera keeps looking the way it looked";
}

// Two lenses, three screens and two paddings make 12 cases. The generator joins their names, as in
// PerspectiveTallPhoneNoPadding; GoogleTest needs these to be unique and free of spaces, so new
// table entries must keep to that.
INSTANTIATE_TEST_SUITE_P(Shapes, CameraFitTest,
    ::testing::Combine(::testing::ValuesIn(kLenses), ::testing::ValuesIn(kScreens), ::testing::ValuesIn(kPaddings)),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name + std::get<2>(info.param).name;
    });

// Reuses the fixture for tests without parameters. GetParam must not be called in them, as there
// is no value to return.
class CameraFitProblemTest : public CameraFitTest {};

TEST_F(CameraFitProblemTest, PaddingThatLeavesNoRoomIsReportedOnceAndTheCameraStays)
{
    Screen::SetSize(1000, 1000);
    CameraFit& fit = AddFittedCamera(false);
    const glm::vec3 fitted = camera->GetTransform().GetPosition();
    // Left and right take 600 units each. At 1000 / 1080 pixels per unit that is about 1111
    // pixels, more than the 1000 the screen has.
    fit.SetPadding({600, 600, 0, 0});
    // Starts after the setup, so the count below covers the two calls to Fit.
    LogCapture log;
    EXPECT_FALSE(fit.Fit());
    // The second call fails like the first but must stay quiet; otherwise a fit repeated in every
    // frame would flood the log.
    EXPECT_FALSE(fit.Fit());
    EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "camera fit on \"Main Camera\": the padding"));
    EXPECT_EQ(camera->GetTransform().GetPosition(), fitted);

    fit.SetPadding({-10, 0, 0, 0});
    EXPECT_FALSE(fit.Fit()) << "negative padding";
}

TEST_F(CameraFitProblemTest, AFitWithoutACameraIsReported)
{
    // The capture must exist before the component is added, because the error is expected then and
    // not at the later call to Fit.
    LogCapture log;
    CameraFit* fit = scene.CreateObject("Empty").AddComponent<CameraFit>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no Camera on the same scene object"));
    EXPECT_FALSE(fit->Fit());
}

// Fit is not called here: running a frame has to place the camera, and the next frame has to
// notice the new screen size.
TEST(CameraFitFrameTest, TheCameraFollowsTheScreenWhenItTurns)
{
    RegisterEngineTypes();
    TemporaryFolder folder;
    HeadlessBackend backend({1170, 2532});
    Application app(backend, folder.Path());
    SceneObject& object = app.Scenes().PersistentScene().CreateObject("Main Camera");
    object.GetTransform().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
    Camera* camera = object.AddComponent<Camera>();
    camera->SetMain(true);
    const Bounds board(glm::vec3(0), glm::vec3(5, 1, 5));
    object.AddComponent<CameraFit>()->SetBounds(board);

    app.RunFrames(1);
    const glm::vec3 portrait = object.GetTransform().GetPosition();
    backend.SetScreenSize({2532, 1170});
    app.RunFrames(1);
    // In portrait the narrow width holds the camera back. With the sides swapped there is width to
    // spare, so the camera can come more than one unit away from its old place.
    EXPECT_GT(glm::distance(portrait, object.GetTransform().GetPosition()), 1.0f) << "a wide screen brings the board nearer";
    const Footprint footprint = FootprintOf(*camera, board);
    EXPECT_GE(footprint.min.y, -1e-3f);
    EXPECT_LE(footprint.max.y, 1.0f + 1e-3f);
    // There is no fixture to do this, so the default size is restored by hand.
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
}

} // namespace
} // namespace Tarnwick::Engine

namespace Tarnwick::Engine {
namespace {

// The camera fit keeps the board clear of UI elements along the screen's edges: a bar at the top
// of a portrait screen, a column at the side of a landscape one, and not an overlay over all.
class CameraFitKeepClearTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    CameraFitKeepClearTest()
    {
        app.RunFrames(1);
        SceneObject& canvas = World().CreateObject("Canvas");
        canvas.AddComponent<UiCanvas>();
        SceneObject& object = World().CreateObject("Main Camera");
        object.GetTransform().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
        camera = object.AddComponent<Camera>();
        camera->SetMain(true);
        fit = object.AddComponent<CameraFit>();
        fit->SetBounds(board);
        // Anchored to the full width of the top edge, with its pivot there too, so it hangs down
        // 400 units.
        bar = AddElement(canvas, "Bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 400});
        // In landscape the same element becomes a column along the left edge, 500 units wide and
        // as high as the screen.
        bar->SetLandscape(UiPlacement{{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {500, 0}});
        overlay = AddElement(canvas, "Overlay", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
        // The overlay is listed on purpose: keeping clear of it would leave no room at all, so the
        // fit has to pass over it.
        fit->KeepClear() = {Ref<UiRect>(bar), Ref<UiRect>(overlay)};
    }
    ~CameraFitKeepClearTest() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    Scene& World() { return app.Scenes().PersistentScene(); }

    UiRect* AddElement(SceneObject& canvas, const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                       glm::vec2 size)
    {
        SceneObject& object = World().CreateObject(name);
        object.GetTransform().SetParent(&canvas.GetTransform());
        UiRect* rect = object.AddComponent<UiRect>();
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetSizeDelta(size);
        return rect;
    }

    // The board's screen box as fractions of the screen.
    Footprint Fitted()
    {
        // Fits anew on each call, so it moves the camera; a footprint taken earlier still
        // describes the older position.
        EXPECT_TRUE(fit->Fit());
        return FootprintOf(*camera, board);
    }

    TemporaryFolder folder;
    // With a short side of 1080, a UI unit is one pixel, so the sizes above can be divided by the
    // screen's pixels directly.
    HeadlessBackend backend{glm::ivec2(1080, 1920)};
    // The application is given the backend and the folder, so it is declared after them and
    // destroyed before them.
    Application app{backend, folder.Path()};
    Camera* camera = nullptr;
    CameraFit* fit = nullptr;
    UiRect* bar = nullptr;
    UiRect* overlay = nullptr;
    const Bounds board{glm::vec3(0, 0.2f, 0), glm::vec3(7, 0.4f, 6)};
};

TEST_F(CameraFitKeepClearTest, TheBoardStaysOutOfABarAtTheTopAndAColumnAtTheSide)
{
    constexpr float kTolerance = 1e-3f;
    // The overlay over the whole screen is not kept clear of: the fit still finds room.
    Footprint footprint = Fitted();
    // The bar takes 400 of 1920 pixels, about 0.208, so the board must end at or below 0.792 of
    // the height.
    EXPECT_LE(footprint.max.y, 1.0f - 400.0f / 1920.0f + kTolerance) << "below the top bar";
    EXPECT_LT(footprint.min.x, 0.01f) << "the whole width is free";

    // The padding is added beyond the bar.
    fit->SetPadding({0, 0, 0, 96});
    // Bar and padding add up: 400 + 96 = 496 units, which lowers the limit to about 0.742.
    EXPECT_LE(Fitted().max.y, 1.0f - 496.0f / 1920.0f + kTolerance);
    // Cleared so that the landscape checks below measure the column alone.
    fit->SetPadding(glm::vec4(0.0f));

    // No frame runs between this and the next fit, so Fit itself has to take in the new size and
    // the bar's landscape placement.
    Screen::SetSize(1920, 1080);
    footprint = Fitted();
    // The column covers 500 of 1920 pixels, so the board may start at about 0.26 of the width.
    EXPECT_GE(footprint.min.x, 500.0f / 1920.0f - kTolerance) << "right of the side column";
    EXPECT_GT(footprint.max.y, 1.0f - 400.0f / 1920.0f) << "the top is free: the bar is a column now";

    // A hidden element leaves its edge free again.
    bar->GetSceneObject().SetActive(false);
    const Footprint free = Fitted();
    // The sum of both edges is twice the board's middle, so a drop of 0.1 means that the middle
    // moved left by at least 0.05 of the width.
    EXPECT_LT(free.min.x + free.max.x, footprint.min.x + footprint.max.x - 0.1f) << "the board moves to the middle";
}

TEST_F(CameraFitKeepClearTest, ClosenessComparesArrangementsWithoutMovingTheCamera)
{
    Screen::SetSize(2340, 1080);
    bar->GetSceneObject().SetActive(false);
    const glm::vec3 before = camera->GetTransform().GetPosition();
    // A hand strip below the board against the same strip turned beside it.
    const Bounds below(glm::vec3(0, 0.2f, -4.6f), glm::vec3(6, 0.4f, 2));
    // Both strips leave the same gap of 0.6 to the board, which keeps the comparison fair: this
    // one starts at x 4.1 where the board ends at 3.5, and the other ends at z -3.6 where the
    // board starts at -3.
    const Bounds beside(glm::vec3(5.1f, 0.2f, 0), glm::vec3(2, 0.4f, 6));
    // A higher result stands for a larger board on screen. The board and the strip have to fit
    // together, and the last argument is the board's centre.
    const float closenessBelow = fit->Closeness(board, below, board.GetCenter());
    const float closenessBeside = fit->Closeness(board, beside, board.GetCenter());
    EXPECT_GT(closenessBeside, closenessBelow) << "a wide screen shows the board larger with the hand beside it";
    // Closeness is a question, not a fit, so the position must match exactly.
    EXPECT_EQ(camera->GetTransform().GetPosition(), before);

    // Fitting the arrangement the closeness preferred shows the board larger than the other.
    fit->SetBounds(board, beside);
    // Fitted measures the board alone, although the camera now makes room for the strip as well.
    const Footprint besideFootprint = Fitted();
    fit->SetBounds(board, below);
    const Footprint belowFootprint = Fitted();
    EXPECT_GT(besideFootprint.max.y - besideFootprint.min.y, belowFootprint.max.y - belowFootprint.min.y);
    // The bounds set last hold the board and the lower strip. The strip reaches down to z -4.6 - 1
    // = -5.6, beyond the board's -3, so it decides the minimum.
    EXPECT_NEAR(fit->GetBounds().GetMin().z, below.GetMin().z, 1e-5f) << "the bounds span both boxes";
}

} // namespace
} // namespace Tarnwick::Engine
