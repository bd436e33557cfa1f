/*
 * Renders small scenes through the real renderer and compares single pixels with the colours
 * expected there. The draw handler set by the fixture renders and then reads the picture back into
 * a shared frame, so a test changes the scene, runs a frame and looks at the result. Pixels are
 * packed with red in the top byte, then green, blue and alpha. Draw call counts are checked too,
 * to show what was batched.
 */
#include "engine/gl/GlRenderer.h"

#include "engine/EngineTypes.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace Tarnwick::Engine {
namespace {

// Draws small scenes into an offscreen window and reads the pixels back.
class GlRendererTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    // The handler runs inside RunFrame, so the frame is empty until the first one. The camera
    // stands at z = -5 and sees objects at the origin; its black background makes an uncovered
    // pixel 0x000000ff.
    GlRendererTest()
    {
        app.SetDrawHandler([this] {
            renderer->Render(app.Scenes());
            frame = renderer->ReadFrame();
        });
        SceneObject& eye = World().CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -5});
        camera = eye.AddComponent<Camera>();
        camera->SetMain(true);
        camera->SetBackgroundColor({0, 0, 0, 1});
    }

    Scene& World() { return app.Scenes().PersistentScene(); }

    MeshRenderer& Add(const char* mesh, glm::vec4 color, const char* shader = "Unlit")
    {
        SceneObject& object = World().CreateObject(mesh);
        // Hides the fixture's renderer of the same name for the rest of this method.
        auto* renderer = object.AddComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        auto material = std::make_shared<Material>();
        material->SetShader(shader);
        material->SetColor(color);
        // The fixture holds a share of each material, so it lives as long as the test.
        materials.push_back(material);
        renderer->SetSharedMaterial(material);
        return *renderer;
    }

    // Runs a whole frame on each call, so changes made since the last one show and the stored
    // frame is replaced. In a 64 by 48 window this reads pixel (32, 24).
    std::uint32_t Centre()
    {
        app.RunFrame();
        return frame.At(frame.Width() / 2, frame.Height() / 2);
    }

    static SdlWindowOptions Options()
    {
        SdlWindowOptions options;
        options.size = {64, 48};
        options.vsync = false;
        return options;
    }

    TemporaryFolder folder;
    SdlBackend backend{Options()};
    Application app{backend, folder.Path()};
    // Declared after the backend, so it is built when the window exists and destroyed before the
    // window goes.
    std::unique_ptr<GlRenderer> renderer = std::make_unique<GlRenderer>();
    PixelImage frame;
    Camera* camera = nullptr;
    std::vector<std::shared_ptr<Material>> materials;
};

TEST_F(GlRendererTest, DrawsFrontFacesAndCullsBackFaces)
{
    struct Case {
        const char* name;
        float turnDegrees; // about Y
        std::uint32_t centre;
    };
    // Only the first case shows red. At 180 degrees the back is culled and at 90 the quad has no
    // width to draw, so both leave the background.
    const Case cases[] = {{"facing the camera", 0.0f, 0xff0000ffu},
                          {"turned away", 180.0f, 0x000000ffu},
                          {"edge on", 90.0f, 0x000000ffu}};
    MeshRenderer& quad = Add("Quad", {1, 0, 0, 1});
    for (const Case& c : cases) {
        quad.GetTransform().SetRotation(glm::angleAxis(glm::radians(c.turnDegrees), glm::vec3(0, 1, 0)));
        EXPECT_EQ(Centre(), c.centre) << c.name;
    }
    EXPECT_EQ(frame.Width(), 64);
    EXPECT_EQ(frame.Height(), 48);
    EXPECT_EQ(frame.At(0, 0), 0x000000ffu) << "the quad covers the middle only";
}

TEST_F(GlRendererTest, NearerSurfacesHideFartherOnesAndTransparentOnesBlend)
{
    Add("Cube", {0, 0, 1, 1}).GetTransform().SetPosition({0, 0, 2});
    Add("Cube", {0, 1, 0, 1}); // nearer, added last
    EXPECT_EQ(Centre(), 0x00ff00ffu);

    // Half-transparent white in front of the green cube: red becomes 0.5 × 1 + 0.5 × 0, about 128
    // of 255, and green 0.5 × 1 + 0.5 × 1, the full 255. The tolerance of 2 allows for rounding.
    Add("Quad", {1, 1, 1, 0.5f}).GetTransform().SetPosition({0, 0, -1});
    const std::uint32_t blended = Centre();
    EXPECT_NEAR(static_cast<int>(blended >> 24), 128, 2);         // red: half the white
    EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xff), 255, 2); // green: half white, half green
    // Three objects with three materials take two calls, so the two cubes share one although their
    // colours differ.
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 2) << "one opaque batch, one transparent";
}

TEST_F(GlRendererTest, LitSurfacesAreShadedByTheLight)
{
    Add("Cube", {1, 1, 1, 1}, "Lit");
    const std::uint32_t lit = Centre();
    const int red = static_cast<int>(lit >> 24);
    // The same white cube drawn unlit would read 255, so the upper bound shows that shading took
    // place and the lower one that some light arrives.
    EXPECT_GT(red, 40);
    EXPECT_LT(red, 250) << "the face toward the camera is not fully lit by the default light";
}

TEST_F(GlRendererTest, UiDrawsOverTheSceneAndTheCameraClearsToItsBackground)
{
    camera->SetBackgroundColor({0, 0, 1, 1});
    SceneObject& canvas = World().CreateObject("Canvas");
    canvas.AddComponent<UiCanvas>();
    SceneObject& panel = World().CreateObject("Panel");
    panel.GetTransform().SetParent(&canvas.GetTransform());
    auto* rect = panel.AddComponent<UiRect>();
    // Anchored from 0 to half the width and over the full height with nothing added, the panel
    // covers 32 of the 64 columns: x = 5 is inside it and x = 40 is not.
    rect->SetAnchors({0, 0}, {0.5f, 1});
    rect->SetSizeDelta({0, 0});
    panel.AddComponent<Image>()->SetColor({1, 1, 0, 1});
    // Centred on column 32, the cube spans roughly columns 12 to 52, so it reaches under the
    // panel, shows at x = 40 and leaves x = 60 to the background.
    Add("Cube", {1, 0, 0, 1}).GetTransform().SetLocalScale(glm::vec3(3.0f)); // about 40 pixels across
    app.RunFrame();
    EXPECT_EQ(frame.At(5, 24), 0xffff00ffu) << "the left half is the panel";
    EXPECT_EQ(frame.At(60, 2), 0x0000ffffu) << "the background";
    EXPECT_EQ(frame.At(40, 24), 0xff0000ffu) << "the cube, right of the panel";
    EXPECT_EQ(renderer->LastFrameStats().drawCalls, 2);
}

} // namespace
} // namespace Tarnwick::Engine
