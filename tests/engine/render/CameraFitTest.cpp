/*
 * A camera is moved so that a box fills the part of the screen left free by padding, and the
 * result is measured by projecting the box's corners back to the screen. Parameterised tests cover
 * the combinations of lens, screen shape and padding; separate ones cover bad padding, a missing
 * camera and a screen that turns. The screen size is global state, so it is set before fitting and
 * put back afterwards. The camera component has to be on the object before the fit component is
 * added.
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

// Projects the eight corners and keeps the extremes. This uses the current Screen size, which must
// still be the one the camera was fitted for.
Footprint FootprintOf(const Camera& camera, const Bounds& box)
{
    Footprint footprint;
    for (int index = 0; index < 8; ++index) {
        // Three bits of the index choose the side on x, y and z: index 5 is binary 101 and gives
        // (1, -1, 1). Multiplied by the half size and added to the centre, that is one corner.
        const glm::vec3 sign((index & 1) ? 1 : -1, (index & 2) ? 1 : -1, (index & 4) ? 1 : -1);
        const glm::vec3 screen = camera.WorldToScreenPoint(box.GetCenter() + sign * box.GetExtents());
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
    // Registration is needed once for the suite, before any component is added.
    static void SetUpTestSuite() { RegisterEngineTypes(); }
    // Screen size outlives the test, so the default is restored for whatever runs next.
    void TearDown() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    // A camera looking down at the board from the side of the player, tilted as the demo's is.
    CameraFit& AddFittedCamera(bool orthographic)
    {
        SceneObject& object = scene.CreateObject("Main Camera");
        object.GetTransform().SetPosition({3, 20, -1});
        object.GetTransform().SetRotation(glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
        camera = object.AddComponent<Camera>();
        camera->SetMain(true);
        camera->SetOrthographic(orthographic);
        camera->SetFieldOfView(50.0f);
        // Added after the Camera, because a CameraFit that finds no Camera on its object logs an
        // error.
        CameraFit* fit = object.AddComponent<CameraFit>();
        fit->SetBounds(board);
        return *fit;
    }

    Scene scene{"test", Scene::Mode::Running};
    // Null until AddFittedCamera runs; the scene's object owns the component.
    Camera* camera = nullptr;
    // A 5 x 5 board with pieces on it, off the world's centre.
    const Bounds board{glm::vec3(1, 0.4f, 2), glm::vec3(5, 0.8f, 5)};
};

TEST_P(CameraFitTest, TheWholeBoxFillsTheRoomLeftOnScreen)
{
    const auto& [lens, shape, padding] = GetParam();
    Screen::SetSize(shape.size.x, shape.size.y);
    CameraFit& fit = AddFittedCamera(lens.orthographic);
    fit.SetPadding(padding.units);
    ASSERT_TRUE(fit.Fit());

    // Padding is given in units of a screen whose short side is 1080. On the 1170 x 2532 phone a
    // unit is 1170 / 1080 = 1.083 pixels, so 40 units on the left are 43.3 pixels, or 0.037 of the
    // width, and 260 at the bottom are 281.7 pixels, or 0.111 of the height.
    const float pixelsPerUnit = static_cast<float>(std::min(shape.size.x, shape.size.y)) / 1080.0f;
    const glm::vec2 roomMin = glm::vec2(padding.units.x, padding.units.z) * pixelsPerUnit / glm::vec2(shape.size);
    // Right and top padding are taken off the far edge: 60 units on the phone are 65 pixels of
    // 1170, which leaves the room's right edge at 0.944.
    const glm::vec2 roomMax = glm::vec2(1.0f) - glm::vec2(padding.units.y, padding.units.w) * pixelsPerUnit / glm::vec2(shape.size);
    const Footprint footprint = FootprintOf(*camera, board);
    constexpr float kTolerance = 1e-3f;
    for (int axis = 0; axis < 2; ++axis) {
        EXPECT_GE(footprint.min[axis], roomMin[axis] - kTolerance) << "axis " << axis;
        EXPECT_LE(footprint.max[axis], roomMax[axis] + kTolerance) << "axis " << axis;
    }
    // Filling the screen must not bring the camera so close that the near plane cuts into the box.
    EXPECT_GT(footprint.nearestDepth, camera->GetNearClipPlane());
    // As large as it fits: along one axis the box reaches both edges of the room.
    const bool fillsWidth = footprint.min.x < roomMin.x + kTolerance && footprint.max.x > roomMax.x - kTolerance;
    const bool fillsHeight = footprint.min.y < roomMin.y + kTolerance && footprint.max.y > roomMax.y - kTolerance;
    EXPECT_TRUE(fillsWidth || fillsHeight) << "footprint " << footprint.min.x << ", " << footprint.min.y << " to "
                                           << footprint.max.x << ", " << footprint.max.y;
    EXPECT_EQ(camera->GetTransform().GetRotation(), glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)))
        << "the camera keeps looking the way it looked";
}

// Two lenses, three screens and two paddings make twelve tests. The names are joined without
// separators, as in "PerspectiveTallPhoneNoPadding", because test names may hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, CameraFitTest,
    ::testing::Combine(::testing::ValuesIn(kLenses), ::testing::ValuesIn(kScreens), ::testing::ValuesIn(kPaddings)),
    [](const ::testing::TestParamInfo<FitCase>& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name + std::get<2>(info.param).name;
    });

// Reuses the scene and camera setup for tests that have no parameter. They must not call
// GetParam().
class CameraFitProblemTest : public CameraFitTest {};

TEST_F(CameraFitProblemTest, PaddingThatLeavesNoRoomIsReportedOnceAndTheCameraStays)
{
    Screen::SetSize(1000, 1000);
    CameraFit& fit = AddFittedCamera(false);
    const glm::vec3 fitted = camera->GetTransform().GetPosition();
    // On a 1000 pixel screen 600 units are about 556 pixels, so left and right together take 1111
    // pixels and nothing remains between them.
    fit.SetPadding({600, 600, 0, 0});
    LogCapture log;
    EXPECT_FALSE(fit.Fit());
    // The second attempt fails as well but stays silent, which keeps a component that refits
    // repeatedly from flooding the log.
    EXPECT_FALSE(fit.Fit());
    EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "camera fit on \"Main Camera\": the padding"));
    EXPECT_EQ(camera->GetTransform().GetPosition(), fitted);

    fit.SetPadding({-10, 0, 0, 0});
    EXPECT_FALSE(fit.Fit()) << "negative padding";
}

TEST_F(CameraFitProblemTest, AFitWithoutACameraIsReported)
{
    // Capturing has to begin before the component is added, since the error is logged then and not
    // by Fit().
    LogCapture log;
    CameraFit* fit = scene.CreateObject("Empty").AddComponent<CameraFit>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no Camera on the same scene object"));
    EXPECT_FALSE(fit->Fit());
}

// Nothing here calls Fit(): running a frame has to do it, and the next frame has to notice the new
// screen size.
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
    // Only the backend is told about the turn. The following frame carries the size on to Screen,
    // which FootprintOf reads.
    backend.SetScreenSize({2532, 1170});
    app.RunFrames(1);
    EXPECT_GT(glm::distance(portrait, object.GetTransform().GetPosition()), 1.0f) << "a wide screen brings the board nearer";
    const Footprint footprint = FootprintOf(*camera, board);
    EXPECT_GE(footprint.min.y, -1e-3f);
    EXPECT_LE(footprint.max.y, 1.0f + 1e-3f);
    // This test has no fixture to restore the screen size, so it does so itself. The checks above
    // are EXPECTs, which do not return early.
    Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight);
}

} // namespace
} // namespace Tarnwick::Engine
