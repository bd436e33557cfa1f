/*
 * Camera selection and the conversions between screen and world are checked against scenes built
 * in the test. Enabled cameras are kept in one list across running scenes, and the main camera is
 * the first one there that is flagged main, so enabling, deactivating, destroying and unloading
 * all change the answer. Conversions combine the camera's transform and lens with the global
 * screen size, which the fixture restores after each test.
 */
#include "engine/render/Camera.h"

#include "engine/EngineTypes.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// Compares axis by axis, so a failure tells which component is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance)
{
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
    }
}

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Types have to be registered before AddCamera adds a component.
        RegisterEngineTypes();
        RegisterRenderTypes();
    }
    void TearDown() override { Screen::SetSize(Screen::defaultWidth, Screen::defaultHeight); }

    Camera& AddCamera(const std::string& name, bool isMain)
    {
        Camera* camera = scene.CreateObject(name).AddComponent<Camera>();
        camera->SetMain(isMain);
        return *camera;
    }

    Scene scene{"test", Scene::Mode::Running};
};

TEST_F(CameraTest, MainIsTheFirstEnabledCameraFlaggedMain)
{
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& side = AddCamera("side", false);
    EXPECT_EQ(Camera::Main(), nullptr) << "a camera not flagged main is never the main one";

    Camera& a = AddCamera("a", true);
    Camera& b = AddCamera("b", true);
    EXPECT_EQ(Camera::Main(), &a);

    // Disabling takes the camera out of the list, so b moves up to first place. Enabling it again
    // puts it behind b.
    a.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &b);
    a.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &b) << "re-enabled cameras join the end of the list";

    // An inactive scene object removes its camera from the list just as disabling the component
    // does.
    b.GetSceneObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &a);
    // Clearing the flag leaves the camera enabled, so it stays in the list but is passed over.
    a.SetMain(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    side.SetMain(true);
    EXPECT_EQ(Camera::Main(), &side);

    scene.Destroy(side.GetSceneObject());
    EXPECT_EQ(Camera::Main(), &side) << "destroying waits for the end of the frame";
    scene.FlushDestroyed();
    EXPECT_EQ(Camera::Main(), nullptr);
    // Only a is left: b belongs to an inactive object and side has been destroyed. The list holds
    // enabled cameras whether or not they are flagged main.
    EXPECT_EQ(Camera::AllEnabled(), (std::vector<Camera*>{&a}));
}

TEST_F(CameraTest, CamerasOfUnloadedAndTemplateScenesAreNotListed)
{
    // Objects in a template scene never become live, so even a camera flagged main stays out of
    // the list.
    Scene templates("templates", Scene::Mode::Template);
    templates.CreateObject("template").AddComponent<Camera>()->SetMain(true);
    EXPECT_EQ(Camera::Main(), nullptr);
    {
        Scene level("level", Scene::Mode::Running);
        level.CreateObject("camera").AddComponent<Camera>()->SetMain(true);
        EXPECT_NE(Camera::Main(), nullptr);
        // Unloading drops the camera at once, while the Scene object itself still exists.
        level.Unload();
        EXPECT_EQ(Camera::Main(), nullptr);
    }
    EXPECT_TRUE(Camera::AllEnabled().empty());
}

// The camera is moved, turned 90 degrees and scaled by 3, so ignoring position or rotation, or
// applying the scale, would shift the expected points. A point 10 units ahead must keep a depth of
// 10, not 30 or 3.33.
TEST_F(CameraTest, RaysAndScreenPointsFollowTheTransformButNotItsScale)
{
    Camera& camera = AddCamera("camera", true);
    Transform& transform = camera.GetTransform();
    transform.SetPosition(glm::vec3(0.0f, 0.0f, -10.0f));
    transform.SetEulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(3.0f));
    const glm::vec2 centre = Screen::GetSize() * 0.5f;

    for (bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        camera.SetOrthographic(orthographic);
        const Ray ray = camera.ScreenPointToRay(centre);
        ExpectNear(ray.GetDirection(), transform.Forward(), 1e-5f);
        // Rays start on the near clip plane, not at the camera's position.
        ExpectNear(ray.GetOrigin(), transform.GetPosition() + transform.Forward() * camera.GetNearClipPlane(), 1e-4f);

        const glm::vec3 ahead = transform.GetPosition() + transform.Forward() * 10.0f;
        // The z of a screen point is the distance along the camera's forward direction in world
        // units. ScreenToWorldPoint takes the same depth back, which makes the two calls inverses.
        ExpectNear(camera.WorldToScreenPoint(ahead), glm::vec3(centre, 10.0f), 1e-2f);
        ExpectNear(camera.ScreenToWorldPoint(glm::vec3(centre, 10.0f)), ahead, 1e-3f);
    }
}

TEST_F(CameraTest, TheScreenSizeSetsTheAspectAndThePixelScale)
{
    Camera& camera = AddCamera("camera", true);
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(3.0f);
    Screen::SetSize(800, 600);
    // Half the height is 3 units, so half the width is 4: the top-right corner is at (4, 3).
    ExpectNear(camera.WorldToScreenPoint(glm::vec3(4.0f, 3.0f, 5.0f)), glm::vec3(800.0f, 600.0f, 5.0f), 1e-2f);
    // Pixel (400, 0) is the middle of the bottom edge: x is 0, y is minus the half height of 3,
    // and z is 0.3, the near plane of a camera at the origin.
    ExpectNear(camera.ScreenPointToRay(glm::vec2(400.0f, 0.0f)).GetOrigin(), glm::vec3(0.0f, -3.0f, 0.3f), 1e-4f);
}

TEST_F(CameraTest, BadSettingsAreReportedWithTheCameraName)
{
    Camera& camera = AddCamera("Overview", true);
    // The setter takes the zero without complaint; the error comes when the lens is first used.
    camera.SetFieldOfView(0.0f);
    try {
        camera.ScreenPointToRay(glm::vec2(0.0f));
        ADD_FAILURE() << "no error for a zero field of view";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("camera \"Overview\""), std::string::npos) << message;
        EXPECT_NE(message.find("field of view"), std::string::npos) << message;
    }
    // A width of zero is refused before anything is stored, so the size is still the default of
    // 1080 x 1920.
    EXPECT_THROW(Screen::SetSize(0, 100), std::invalid_argument);
    EXPECT_EQ(Screen::GetSize(), glm::vec2(1080.0f, 1920.0f));
}

} // namespace
} // namespace Tarnwick::Engine
