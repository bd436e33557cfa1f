/*
 * Checks how scene renderers become draw data: a RenderList is built from the application's scenes
 * and a view position, then its vertices, indices, batches and lighting are read back. Tests place
 * objects through Add, which hands back the renderer for later changes, and Build refills the
 * fixture's one list. Because that list is kept between Builds, a test can also see how much a
 * second Build rewrites. How a material decides its surface style is checked directly, without a
 * list.
 */
#include "engine/render/RenderList.h"

#include "engine/EngineTypes.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/DrawAboveUi.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// The member order matters: app is constructed from backend and folder, so both must be declared
// before it, and reverse destruction then takes app down while they still exist.
class RenderListTest : public ::testing::Test {
protected:
    // GoogleTest calls this once, before the first fixture of the suite is constructed, so the
    // engine types are registered by the time an Application member is built.
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    static std::shared_ptr<Material> MakeMaterial(const char* shader, glm::vec4 color)
    {
        auto material = std::make_shared<Material>();
        material->SetShader(shader);
        material->SetColor(color);
        return material;
    }

    // The running count gives each object its own name, such as "Cube 1" and then "Cube 2", even
    // when the mesh repeats. The material stays shared with the caller's pointer, so several
    // renderers can use one material.
    MeshRenderer& Add(const char* mesh, const std::shared_ptr<Material>& material, glm::vec3 position = glm::vec3(0.0f))
    {
        SceneObject& object = World().CreateObject(std::string(mesh) + " " + std::to_string(++_count));
        object.GetTransform().SetPosition(position);
        auto* renderer = object.AddComponent<MeshRenderer>();
        renderer->SetMesh(mesh);
        renderer->SetSharedMaterial(material);
        return *renderer;
    }

    Scene& World() { return app.Scenes().PersistentScene(); }
    // Leaves the layer argument at its default; the layer test calls list.Build itself to choose
    // one.
    void Build() { list.Build(app.Scenes(), viewPosition); }

    // The result of Find is dereferenced unchecked, so the name must be that of a built-in mesh.
    static std::size_t VerticesOf(const char* mesh) { return PrimitiveMeshes::Find(mesh)->Vertices().size(); }

    TemporaryFolder folder;
    HeadlessBackend backend;
    Application app{backend, folder.Path()};
    RenderList list;
    // Transparent surfaces are ordered by their distance from this point, so the positions in the
    // ordering test are chosen against it.
    glm::vec3 viewPosition{0.0f, 10.0f, -10.0f};
    // Red and blue differ in nothing but colour, which lets tests show that colour alone does not
    // split a batch.
    std::shared_ptr<Material> red = MakeMaterial("Lit", {1, 0, 0, 1});
    std::shared_ptr<Material> blue = MakeMaterial("Lit", {0, 0, 1, 1});
    std::shared_ptr<Material> flat = MakeMaterial("Unlit", {1, 1, 1, 1});
    // The alpha of 0.5 is what makes this material transparent; its shader is the same as that of
    // flat.
    std::shared_ptr<Material> glass = MakeMaterial("Unlit", {0, 1, 0, 0.5f});

private:
    int _count = 0;
};

TEST_F(RenderListTest, ABoardOfManyRenderersCostsOneBatchPerSurfaceKind)
{
    for (int x = 0; x < 10; ++x) {
        for (int z = 0; z < 10; ++z) {
            // The first tile, at (0, 0), has an even sum and is red; the second, at (0, 1), is
            // blue. The colour checks below rely on this order.
            Add("RoundedTile", (x + z) % 2 == 0 ? red : blue, {x, 0, z}); // two colours, one kind
        }
    }
    Add("Quad", flat);
    Add("Quad", glass, {0, 0.1f, 0});
    Add("Quad", glass, {0, 0.1f, 5});
    Build();

    // Opaque batches by kind (unlit, then lit), then the transparent one.
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_FALSE(list.Batches()[0].lit);
    EXPECT_FALSE(list.Batches()[0].transparent);
    EXPECT_EQ(list.Batches()[0].vertexCount, VerticesOf("Quad"));
    // This reference points into the list, so it may be used here because no further Build
    // follows.
    const RenderBatch& tiles = list.Batches()[1];
    EXPECT_TRUE(tiles.lit);
    EXPECT_FALSE(tiles.transparent);
    // All 100 tiles share one batch, although half of them are red and half blue.
    EXPECT_EQ(tiles.vertexCount, 100 * VerticesOf("RoundedTile"));
    EXPECT_TRUE(list.Batches()[2].transparent);
    EXPECT_EQ(list.Batches()[2].vertexCount, 2 * VerticesOf("Quad"));

    // The colours travel with the vertices: both tile colours are in the one batch.
    EXPECT_EQ(list.Vertices()[tiles.firstVertex].color, glm::vec4(1, 0, 0, 1));
    // The second tile's vertices start one whole mesh after the first's, and that tile is the blue
    // one.
    EXPECT_EQ(list.Vertices()[tiles.firstVertex + VerticesOf("RoundedTile")].color, glm::vec4(0, 0, 1, 1));
    // Every index of a batch stays inside it.
    for (const RenderBatch& batch : list.Batches()) {
        // Indices count from the batch's first vertex, not from the start of the list, so the
        // bound is the batch's vertexCount.
        for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
            ASSERT_LT(list.Indices()[i], batch.vertexCount);
        }
    }
}

// With the view at (0, 10, -10), the squared distances of the quads at z = 20, 10 and -5 are 1000,
// 500 and 125. That order must hold even where it splits transparent surfaces into more batches.
TEST_F(RenderListTest, TransparentSurfacesComeLastAndFarthestFirst)
{
    auto faint = MakeMaterial("Lit", {1, 1, 1, 0.25f});
    Add("Quad", glass, {0, 0, -5}); // nearest to the view
    // The opaque cube is added between transparent quads to show that its batch comes first
    // whatever the order of adding.
    Add("Cube", red);
    Add("Quad", faint, {0, 0, 20}); // farthest, and lit: a batch of its own
    Add("Quad", glass, {0, 0, 10});
    Build();

    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_FALSE(list.Batches()[0].transparent);
    EXPECT_TRUE(list.Batches()[1].transparent);
    EXPECT_TRUE(list.Batches()[1].lit);
    // The two unlit quads are neighbours in the distance order, so they can share this batch
    // without breaking it.
    EXPECT_FALSE(list.Batches()[2].lit);
    // Within the last batch the quad at z = 10 is drawn before the one at z = -5.
    const RenderBatch& last = list.Batches()[2];
    EXPECT_NEAR(list.Vertices()[last.firstVertex].position.z, 10.0f, 1e-5f);
    EXPECT_NEAR(list.Vertices()[last.firstVertex + VerticesOf("Quad")].position.z, -5.0f, 1e-5f);
}

// Six renderers are added and one is drawn. The others drop out because of a disabled component,
// an inactive object, an empty mesh name, a scale with a zero axis and an unknown mesh name.
TEST_F(RenderListTest, OnlyVisibleRenderersOfRunningObjectsAreDrawn)
{
    Add("Cube", red);
    Add("Cube", red).SetEnabled(false);
    Add("Cube", red).GetSceneObject().SetActive(false);
    Add("", red);
    MeshRenderer& flattened = Add("Cube", red);
    flattened.GetTransform().SetLocalScale({1, 0, 1});
    // The capture begins before the unknown mesh is added and stays through both Builds. A count
    // of exactly one therefore also shows that the empty mesh name gives no warning.
    LogCapture log;
    Add("Cub", red);
    Build();
    Build(); // the warning is given once, not every frame

    ASSERT_EQ(list.Batches().size(), 1u);
    EXPECT_EQ(list.Batches()[0].vertexCount, VerticesOf("Cube"));
    EXPECT_EQ(log.CountOf(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no built-in mesh \"Cub\""));
}

// A negative scale on one axis reverses the winding of a triangle. The list has to turn the
// triangle's indices back, or the mirrored quad would show its back face.
TEST_F(RenderListTest, VerticesAreInWorldSpaceAndAMirrorKeepsFrontFacesFront)
{
    MeshRenderer& quad = Add("Quad", red, {3, 0, 0});
    quad.GetTransform().SetLocalScale({-2, 1, 1});
    Build();
    const Mesh& mesh = *PrimitiveMeshes::Find("Quad");
    ASSERT_EQ(list.Vertices().size(), mesh.Vertices().size());
    EXPECT_NEAR(list.Vertices()[0].position.x, 3.0f + 1.0f, 1e-5f); // -0.5 scaled by -2, moved by 3
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        const glm::vec3 a = list.Vertices()[list.Indices()[i]].position;
        const glm::vec3 b = list.Vertices()[list.Indices()[i + 1]].position;
        const glm::vec3 c = list.Vertices()[list.Indices()[i + 2]].position;
        const glm::vec3 normal = list.Vertices()[list.Indices()[i]].normal;
        // The normal is mirrored along with the positions, so the sign of this product depends on
        // the winding alone: it would be positive if the indices were left as in the mesh.
        EXPECT_LT(glm::dot(glm::cross(b - a, c - a), normal), 0.0f) << "triangle " << i / 3;
    }
}

// Building again over the same list writes only the vertices of what moved or changed colour,
// and always ends with what a fresh list would hold; renderers draw in the scene's order, not
// in the order they were enabled.
TEST_F(RenderListTest, ABuildAgainRewritesOnlyWhatChangedAndMatchesAFreshOne)
{
    // Pointers are kept so that single renderers can be changed between Builds; cube i stands at x
    // = i.
    std::vector<MeshRenderer*> cubes;
    for (int x = 0; x < 4; ++x) {
        cubes.push_back(&Add("Cube", x % 2 == 0 ? red : blue, {x, 0, 0}));
    }
    // Being transparent, the quad is placed after the four cubes, so cube i fills the vertices
    // from i * cube up to (i + 1) * cube.
    Add("Quad", glass, {0, 1, 0});
    // Values are compared exactly, since an incremental Build should give the same numbers as a
    // full one. A failed ASSERT leaves this lambda, not the test, so later steps still run.
    const auto matchesAFreshList = [&](const char* when) {
        RenderList fresh;
        fresh.Build(app.Scenes(), viewPosition);
        ASSERT_EQ(fresh.Vertices().size(), list.Vertices().size()) << when;
        for (std::size_t i = 0; i < fresh.Vertices().size(); ++i) {
            ASSERT_EQ(fresh.Vertices()[i].position, list.Vertices()[i].position) << when << ", vertex " << i;
            ASSERT_EQ(fresh.Vertices()[i].normal, list.Vertices()[i].normal) << when << ", vertex " << i;
            ASSERT_EQ(fresh.Vertices()[i].color, list.Vertices()[i].color) << when << ", vertex " << i;
        }
        EXPECT_EQ(fresh.Indices(), list.Indices()) << when;
        EXPECT_EQ(fresh.Batches().size(), list.Batches().size()) << when;
    };
    const std::size_t cube = VerticesOf("Cube");
    Build();
    // A copy, not a reference, because later Builds overwrite the list's own vertices.
    const std::vector<DrawVertex> first = list.Vertices();
    EXPECT_TRUE(list.IndicesChanged());
    // The changed range is half open, from begin up to but not including end. On the first Build
    // it spans the whole list.
    EXPECT_EQ(list.ChangedVerticesEnd() - list.ChangedVerticesBegin(), list.Vertices().size());

    Build();
    // Equal ends mean an empty range, so there are no vertices to rewrite.
    EXPECT_EQ(list.ChangedVerticesBegin(), list.ChangedVerticesEnd()) << "nothing changed";
    EXPECT_FALSE(list.IndicesChanged());

    cubes[2]->GetTransform().SetPosition({2, 3, 0});
    Build();
    // Cube 2 is the third in the list, so its move touches the vertices from 2 * cube to 3 * cube.
    // Its triangles keep their order, so the indices stay as they were.
    EXPECT_EQ(list.ChangedVerticesBegin(), 2 * cube);
    EXPECT_EQ(list.ChangedVerticesEnd(), 3 * cube);
    EXPECT_FALSE(list.IndicesChanged());
    matchesAFreshList("after a move");

    // Cubes 1 and 3 were both given blue. The range expected below ends at 2 * cube, so the colour
    // set through GetMaterial must reach cube 1 without changing cube 3.
    cubes[1]->GetMaterial().SetColor({1, 1, 0, 1});
    Build();
    EXPECT_EQ(list.ChangedVerticesBegin(), cube);
    EXPECT_EQ(list.ChangedVerticesEnd(), 2 * cube);
    matchesAFreshList("after a colour change");

    // Taking a renderer out shifts the vertices of those behind it, so the indices are rebuilt
    // too.
    cubes[0]->SetEnabled(false);
    Build();
    EXPECT_TRUE(list.IndicesChanged());
    matchesAFreshList("with a renderer disabled");
    cubes[0]->SetEnabled(true);
    Build();
    // Cube 0 was enabled last but is still first in the scene. If the list followed the order of
    // enabling, another cube's positions would be here.
    for (std::size_t i = 0; i < cube; ++i) {
        ASSERT_EQ(list.Vertices()[i].position, first[i].position) << "the first object's cube comes first again";
    }
    matchesAFreshList("with the renderer enabled again");

    cubes[3]->GetTransform().SetLocalScale({-1, 1, 1});
    Build();
    EXPECT_TRUE(list.IndicesChanged()) << "a mirror turns the triangles";
    matchesAFreshList("after a mirror");
}

// The division rounds down to the number of spheres that fit in one batch, and one more forces a
// second. With a limit of 1000 and 300 vertices a sphere, for instance, 1000 / 300 + 1 gives 4
// spheres, or 1200 vertices.
TEST_F(RenderListTest, ABatchNeverOutgrowsSixteenBitIndices)
{
    const std::size_t perSphere = VerticesOf("Sphere");
    const std::size_t spheres = RenderList::maximumBatchVertices / perSphere + 1;
    for (std::size_t i = 0; i < spheres; ++i) {
        Add("Sphere", red);
    }
    Build();
    ASSERT_EQ(list.Batches().size(), 2u);
    EXPECT_LE(list.Batches()[0].vertexCount, RenderList::maximumBatchVertices);
    EXPECT_EQ(list.Batches()[0].vertexCount + list.Batches()[1].vertexCount, spheres * perSphere);
    // The second batch starts right where the first ends, with no gap in the shared vertex array.
    EXPECT_EQ(list.Batches()[1].firstVertex, list.Batches()[0].vertexCount);
}

TEST_F(RenderListTest, TheFirstEnabledDirectionalLightLightsTheScene)
{
    Build();
    // Copied before a light exists, to compare with once the light is turned off. Even without a
    // light the direction has unit length.
    const glm::vec3 fallback = list.Lighting().towardLight;
    EXPECT_NEAR(glm::length(fallback), 1.0f, 1e-5f);

    SceneObject& sun = World().CreateObject("Sun");
    // Pointing straight down: surfaces face the light when they face up.
    sun.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0)));
    auto* light = sun.AddComponent<DirectionalLight>();
    light->SetColor({1, 0.5f, 0, 1});
    light->SetIntensity(2.0f);
    light->SetAmbientColor({0.1f, 0.2f, 0.3f, 1});
    Build();
    // A quarter turn about X carries +Z to -Y, so the light shines down and the direction toward
    // it is (0, 1, 0).
    EXPECT_NEAR(list.Lighting().towardLight.y, 1.0f, 1e-5f);
    // Intensity is multiplied into the colour: (1, 0.5, 0) times 2 is (2, 1, 0). The ambient
    // colour below is not scaled by it.
    EXPECT_EQ(list.Lighting().color, glm::vec3(2, 1, 0));
    EXPECT_EQ(list.Lighting().ambient, glm::vec3(0.1f, 0.2f, 0.3f));

    light->SetEnabled(false);
    Build();
    // A disabled light counts as no light, so the list returns to its fallback direction.
    EXPECT_EQ(list.Lighting().towardLight, fallback);
}

TEST_F(RenderListTest, EmissionAndTransparencyComeFromTheMaterial)
{
    struct Case {
        const char* shader;
        glm::vec4 color;
        bool setEmission;
        bool setTransparent;
        bool lit;
        bool transparent;
        glm::vec3 emission;
    };
    const Case cases[] = {
        {"Lit", {1, 1, 1, 1}, false, false, true, false, {0, 0, 0}},
        {"Unlit", {1, 1, 1, 1}, false, false, false, false, {0, 0, 0}},
        {"Unlit", {1, 1, 1, 0.5f}, false, false, false, true, {0, 0, 0}},
        {"Lit", {1, 1, 1, 1}, false, true, true, true, {0, 0, 0}},
        {"Lit", {1, 1, 1, 1}, true, false, true, false, {0.5f, 0.25f, 0}},
        {"Toon", {1, 1, 1, 1}, false, false, true, false, {0, 0, 0}}, // unknown: drawn lit
    };
    for (const Case& c : cases) {
        Material material;
        material.SetShader(c.shader);
        material.SetColor(c.color);
        if (c.setEmission) {
            // The alpha acts as the strength of the emission: (1, 0.5, 0) times 0.5 gives the
            // (0.5, 0.25, 0) in the table.
            material.SetColor("_EmissionColor", {1, 0.5f, 0, 0.5f});
        }
        if (c.setTransparent) {
            // This makes a surface transparent even when its colour has an alpha of 1.
            material.SetFloat("_Transparent", 1.0f);
        }
        const SurfaceStyle style = SurfaceStyle::Of(&material);
        EXPECT_EQ(style.lit, c.lit) << c.shader;
        EXPECT_EQ(style.transparent, c.transparent) << c.shader;
        EXPECT_EQ(style.emission, c.emission) << c.shader;
        EXPECT_EQ(style.color, c.color) << c.shader;
    }
    // A renderer without a material still gets a style, and that style is unlit.
    EXPECT_FALSE(SurfaceStyle::Of(nullptr).lit);
}

TEST_F(RenderListTest, RenderersUnderAnEnabledDrawAboveUiMakeTheirOwnLayer)
{
    MeshRenderer& ground = Add("Cube", red);
    MeshRenderer& carried = Add("Cube", blue, {0, 1, 0});
    SceneObject& child = World().CreateObject("Carried child");
    // The child carries no mark of its own; it follows the carried object into the other layer
    // through this parent link.
    child.GetTransform().SetParent(&carried.GetTransform());
    child.AddComponent<MeshRenderer>()->SetMesh("Cube");
    const std::size_t cube = VerticesOf("Cube");
    // Rebuilds the fixture's list for the given layer, so whatever is read from the list
    // afterwards describes that layer.
    const auto layerVertices = [&](RenderLayer layer) {
        list.Build(app.Scenes(), viewPosition, layer);
        std::size_t count = 0;
        for (const RenderBatch& batch : list.Batches()) {
            count += batch.vertexCount;
        }
        return count;
    };
    // The rows run in order on the same objects, and the mark set by one row is still there for
    // the next.
    const struct {
        const char* name;
        bool above;
        bool enabled;
        std::size_t scene;
        std::size_t aboveUi;
    } cases[] = {
        {"no mark", false, true, 3 * cube, 0},
        {"the carried object and its child above the UI", true, true, cube, 2 * cube},
        {"the mark turned off", true, false, 3 * cube, 0},
    };
    for (const auto& c : cases) {
        if (c.above) {
            DrawAboveUi::Set(carried.GetSceneObject(), c.enabled);
        }
        EXPECT_EQ(layerVertices(RenderLayer::Scene), c.scene) << c.name;
        // Counts renderers, not vertices: 2 * cube / cube is 2. It must be read before the next
        // line rebuilds the list for the other layer.
        EXPECT_EQ(list.OtherLayerCount(), c.aboveUi / cube) << c.name;
        EXPECT_EQ(layerVertices(RenderLayer::AboveUi), c.aboveUi) << c.name;
    }
    EXPECT_EQ(ground.GetSceneObject().GetComponent<DrawAboveUi>(), nullptr);
}

} // namespace
} // namespace Tarnwick::Engine
