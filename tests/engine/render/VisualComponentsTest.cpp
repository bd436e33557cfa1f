/*
 * Exercises the small components that change how objects look: material switches, visibility
 * switches and scale effects. Each of these tests builds its objects in the persistent scene of a
 * headless application, calls the component's methods and reads the result from the renderer,
 * object or transform it acts on. Switches take effect at once, while scale effects advance only
 * as the application runs frames. The last test checks that content can reach such methods by name
 * through the type registry.
 */
#include "engine/EngineTypes.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/reflection/MethodInfo.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/MaterialSwitch.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ScaleEffect.h"
#include "engine/render/VisibilitySwitch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace Tarnwick::Engine {
namespace {

class VisualComponentsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    Scene& World() { return app.Scenes().PersistentScene(); }

    static std::shared_ptr<Material> Colored(glm::vec4 color)
    {
        auto material = std::make_shared<Material>();
        material->SetColor(color);
        return material;
    }

    TemporaryFolder folder;
    HeadlessBackend backend;
    Application app{backend, folder.Path()};
};

TEST_F(VisualComponentsTest, AMaterialSwitchSetsTheChosenMaterial)
{
    SceneObject& cube = World().CreateObject("Cube");
    auto* renderer = cube.AddComponent<MeshRenderer>();
    renderer->GetMaterial().SetColor({0, 0, 0, 1}); // an own copy, dropped by the switch
    auto* change = cube.AddComponent<MaterialSwitch>();
    auto red = Colored({1, 0, 0, 1});
    auto glow = Colored({1, 1, 0, 1});
    // Materials returns the switch's own list, so assigning to it sets what the indices below
    // refer to.
    change->Materials() = {Ref<Material>(red), Ref<Material>(glow)};

    change->SetMaterialIndex(1);
    // The listed material itself is rendered, not a copy, so the addresses can be compared.
    EXPECT_EQ(renderer->GetRenderedMaterial(), glow.get());
    EXPECT_EQ(change->GetMaterialIndex(), 1);
    change->SetMaterial(Ref<Material>(red));
    EXPECT_EQ(renderer->GetRenderedMaterial(), red.get());

    LogCapture log;
    // Two materials allow the indices 0 and 1. Any other one is logged as an error and leaves the
    // current material in place.
    change->SetMaterialIndex(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "material switch \"Cube\": no material 2 (it has 2)"));
    EXPECT_EQ(renderer->GetRenderedMaterial(), red.get());

    // Listed renderers elsewhere are changed instead of its own.
    SceneObject& other = World().CreateObject("Other");
    auto* far = other.AddComponent<MeshRenderer>();
    change->Renderers() = {Ref<MeshRenderer>(far)};
    change->SetMaterialIndex(0);
    EXPECT_EQ(far->GetRenderedMaterial(), red.get());
}

TEST_F(VisualComponentsTest, AVisibilitySwitchShowsHidesAndToggles)
{
    SceneObject& holder = World().CreateObject("Spot");
    auto* visibility = holder.AddComponent<VisibilitySwitch>();
    SceneObject& glow = World().CreateObject("Glow");
    SceneObject& ring = World().CreateObject("Ring");
    visibility->Targets() = {Ref<SceneObject>(&glow), Ref<SceneObject>(&ring)};
    visibility->Hide();
    EXPECT_FALSE(glow.IsActiveSelf());
    EXPECT_FALSE(ring.IsActiveSelf());
    // Both targets are hidden at this point, so toggling shows both.
    visibility->Toggle();
    EXPECT_TRUE(glow.IsActiveSelf());
    EXPECT_TRUE(ring.IsActiveSelf());
    // Hides the ring again first; if it were still showing, the check after Show would prove
    // nothing.
    visibility->SetVisible(false);
    // The switch still lists the destroyed object, and Show must pass over it and go on to the
    // ring.
    World().DestroyImmediate(glow);
    visibility->Show(); // a destroyed target is skipped
    EXPECT_TRUE(ring.IsActiveSelf());
}

TEST_F(VisualComponentsTest, AScaleEffectTweensAndPunchesAndSettles)
{
    SceneObject& tile = World().CreateObject("Tile");
    tile.GetTransform().SetLocalScale(glm::vec3(2.0f));
    auto* effect = tile.AddComponent<ScaleEffect>();
    effect->SetDuration(0.5f);
    effect->SetEase(Ease::Linear);
    app.GetTime().SetTargetFrameRate(10);

    // The argument is a factor on the scale the object started with, not a scale by itself: 2 *
    // 0.5 = 1 is the goal.
    effect->ScaleTo(0.5f);
    app.RunFrames(3);
    // Three frames of 0.1 seconds are 0.6 of the duration, so the scale has gone 0.6 of the way
    // from 2 to 1, to 1.4.
    EXPECT_NEAR(tile.GetTransform().GetLocalScale().x, 2.0f - 0.6f * 1.0f, 1e-4f); // 0.3 of 0.5 s, linear
    // Six frames make 0.6 seconds, more than the 0.5 the effect lasts, so it must stop exactly on
    // its goal without overshooting.
    app.RunFrames(3);
    EXPECT_NEAR(tile.GetTransform().GetLocalScale().x, 1.0f, 1e-5f);
    EXPECT_FALSE(effect->IsPlaying());

    // A punch settles back on the scale it started from; a new effect ends the one before.
    effect->ResetScale();
    // The reset has had no frame to run in, so the scale is still 1. Starting the punch first
    // completes the reset, which puts the scale at 2, and the punch then swings around that value
    // rather than around a half finished one.
    effect->Punch();
    EXPECT_NEAR(tile.GetTransform().GetLocalScale().x, 2.0f, 1e-5f) << "the reset ended at once";
    // 0.2 of 0.5 seconds: in the middle of the punch, where the scale must differ from its resting
    // value.
    app.RunFrames(2);
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_NE(tile.GetTransform().GetLocalScale().x, 2.0f);
    // Seven frames in all, 0.7 seconds, are past the end of the punch.
    app.RunFrames(5);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_NEAR(tile.GetTransform().GetLocalScale().x, 2.0f, 1e-4f);
}

TEST_F(VisualComponentsTest, ContentCallbacksReachTheVisualMethodsByName)
{
    struct Case {
        const char* type;
        const char* method;
        bool takesArgument;
    };
    // Content refers to these methods by the exact texts listed, so renaming one or changing
    // whether it takes an argument breaks the callbacks that use it.
    const Case cases[] = {{"ParticleBurst", "Play", false},         {"ParticleBurst", "Stop", false},
                          {"MaterialSwitch", "SetMaterialIndex", true}, {"MaterialSwitch", "SetMaterial", true},
                          {"VisibilitySwitch", "Show", false},      {"VisibilitySwitch", "Hide", false},
                          {"VisibilitySwitch", "SetVisible", true}, {"VisibilitySwitch", "Toggle", false},
                          {"ScaleEffect", "ScaleTo", true},         {"ScaleEffect", "Punch", false},
                          {"ScaleEffect", "PunchBy", true},         {"Button", "SetInteractable", true},
                          {"TextLabel", "SetText", true},           {"Image", "SetColor", true}};
    for (const Case& c : cases) {
        const TypeInfo* type = TypeRegistry::Instance().Find(c.type);
        ASSERT_NE(type, nullptr) << c.type;
        const MethodInfo* method = type->FindMethod(c.method);
        // Asserted rather than expected, because the next line reads through the pointer.
        ASSERT_NE(method, nullptr) << c.type << "." << c.method;
        EXPECT_EQ(method->HasArgument(), c.takesArgument) << c.type << "." << c.method;
    }
}

} // namespace
} // namespace Tarnwick::Engine
