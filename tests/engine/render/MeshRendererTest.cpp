/*
 * Renderers draw with a shared material until GetMaterial is called, which makes a private copy
 * that is drawn from then on. GetRenderedMaterial reports which of the two is in use without
 * creating a copy. Assigning a shared material discards the copy, and cloning a scene object
 * carries over the shared material but not the copy.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/EngineTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace Tarnwick::Engine {
namespace {

const glm::vec4 red(1.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 blue(0.0f, 0.0f, 1.0f, 1.0f);

// Two renderers drawing with one shared red material.
class MeshRendererTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterEngineTypes();
        RegisterRenderTypes();
        shared->SetName("Red");
        shared->SetColor(red);
        first = scene.CreateObject("first").AddComponent<MeshRenderer>();
        second = scene.CreateObject("second").AddComponent<MeshRenderer>();
        first->SetSharedMaterial(shared);
        second->SetSharedMaterial(shared);
    }

    Scene scene{"test", Scene::Mode::Running};
    // This pointer is the material's only owner. The renderers refer to it without keeping it
    // alive, so it must outlast their use of it.
    std::shared_ptr<Material> shared = std::make_shared<Material>();
    MeshRenderer* first = nullptr;
    MeshRenderer* second = nullptr;
};

TEST_F(MeshRendererTest, ChangingTheMaterialChangesOnlyThisRenderersCopy)
{
    EXPECT_EQ(first->GetRenderedMaterial(), shared.get());
    EXPECT_FALSE(first->HasOwnMaterial());

    // Merely asking for the material makes the copy, even before the colour is changed. Code that
    // only wants to look should use GetRenderedMaterial.
    first->GetMaterial().SetColor(blue);

    EXPECT_EQ(shared->GetColor(), red);
    EXPECT_EQ(first->GetMaterial().GetColor(), blue);
    EXPECT_NE(first->GetRenderedMaterial(), shared.get());
    EXPECT_EQ(first->GetRenderedMaterial(), &first->GetMaterial());
    EXPECT_EQ(first->GetRenderedMaterial()->GetName(), "Red (Instance)");
    EXPECT_EQ(second->GetRenderedMaterial(), shared.get());
    EXPECT_EQ(first->GetSharedMaterial().Get(), shared.get());
}

TEST_F(MeshRendererTest, TheCopyIsMadeOnceAndEachRendererGetsItsOwn)
{
    Material& copy = first->GetMaterial();
    // A second call returns the same object, so changes made through earlier references are kept.
    EXPECT_EQ(&first->GetMaterial(), &copy);
    EXPECT_NE(&second->GetMaterial(), &copy);
    EXPECT_NE(&second->GetMaterial(), shared.get());
}

TEST_F(MeshRendererTest, SettingASharedMaterialDropsTheCopy)
{
    first->GetMaterial().SetColor(blue);
    auto other = std::make_shared<Material>();
    first->SetSharedMaterial(other);
    EXPECT_FALSE(first->HasOwnMaterial());
    EXPECT_EQ(first->GetRenderedMaterial(), other.get());
    // GetMaterial makes a new copy here, taken from the new shared material: white, not the blue
    // of the discarded one.
    EXPECT_EQ(first->GetMaterial().GetColor(), glm::vec4(1.0f));
}

TEST_F(MeshRendererTest, WithoutASharedMaterialTheCopyIsADefaultMaterial)
{
    MeshRenderer* bare = scene.CreateObject("bare").AddComponent<MeshRenderer>();
    // With nothing assigned there is nothing to draw with, until GetMaterial creates a default
    // white material.
    EXPECT_EQ(bare->GetRenderedMaterial(), nullptr);
    EXPECT_EQ(bare->GetMaterial().GetColor(), glm::vec4(1.0f));
    EXPECT_NE(bare->GetRenderedMaterial(), nullptr);
}

TEST_F(MeshRendererTest, AnUnloadedSharedMaterialReadsAsNone)
{
    // Releasing the last owner destroys the material, and both renderers then see none. A copy
    // requested afterwards starts white, not red.
    shared.reset();
    EXPECT_EQ(second->GetRenderedMaterial(), nullptr);
    EXPECT_EQ(second->GetMaterial().GetColor(), glm::vec4(1.0f));
}

TEST_F(MeshRendererTest, AClonedObjectSharesTheMaterialButNotTheCopy)
{
    first->SetMesh("Quad");
    first->GetMaterial().SetColor(blue);
    MeshRenderer* clone = scene.Instantiate(first->GetSceneObject()).GetComponent<MeshRenderer>();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetMesh(), "Quad");
    EXPECT_EQ(clone->GetRenderedMaterial(), shared.get());
    // Red shows that the clone's copy comes from the shared material; taking over the first
    // renderer's copy would have given blue.
    EXPECT_EQ(clone->GetMaterial().GetColor(), red);
}

} // namespace
} // namespace Tarnwick::Engine
