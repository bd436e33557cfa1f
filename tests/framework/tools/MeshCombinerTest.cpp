/*
 * Builds small groups of mesh parts and checks the single mesh that the combiner makes of them.
 * Combine gathers the renderers on the group and below it, skips those that would draw nothing,
 * and writes their vertices in the group's own space with the indices adjusted to match. The tests
 * compare vertex and index counts with those of the built-in meshes, then look at positions,
 * triangle winding and the size limit. An empty group still gives a mesh, while too many vertices
 * give null.
 */
#include "framework/tools/MeshCombiner.h"

#include "engine/log/LogCapture.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "framework/tools/ToolTypes.h"

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace Tarnwick::Framework {
namespace {

using Engine::SceneObject;

// The result of Find is used unchecked, so the name must be one of the built-in meshes.
std::size_t VerticesOf(const char* mesh)
{
    return Engine::PrimitiveMeshes::Find(mesh)->Vertices().size();
}

std::size_t IndicesOf(const char* mesh)
{
    return Engine::PrimitiveMeshes::Find(mesh)->Indices().size();
}

// A group object with a combiner; parts are children with a renderer each.
class MeshCombinerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterToolTypes(); }

    // The order of the members matters: the group is created in the world and the combiner is
    // added to the group, so each must be initialised after the one it needs.
    MeshCombinerTest() : group(world.CreateObject("Group")), combiner(*group.AddComponent<MeshCombiner>()) {}

    Engine::MeshRenderer& AddPart(const std::string& mesh, const glm::vec3& position, SceneObject* parent = nullptr)
    {
        SceneObject& part = world.CreateObject("Part " + mesh);
        // Without a given parent the part hangs directly below the group. The position is set
        // after parenting and is local to that parent.
        part.GetTransform().SetParent(&(parent != nullptr ? *parent : group).GetTransform(), false);
        part.GetTransform().SetLocalPosition(position);
        Engine::MeshRenderer& renderer = *part.AddComponent<Engine::MeshRenderer>();
        renderer.SetMesh(mesh);
        return renderer;
    }

    Engine::Scene world{"World", Engine::Scene::Mode::Running};
    SceneObject& group;
    MeshCombiner& combiner;
};

TEST_F(MeshCombinerTest, CombinesEveryPartBelowIntoOneMesh)
{
    AddPart("Cube", {0, 0, 0});
    Engine::MeshRenderer& quad = AddPart("Quad", {2, 0, 0});
    AddPart("Sphere", {0, 3, 0}, &quad.GetSceneObject()); // a grandchild counts too
    group.AddComponent<Engine::MeshRenderer>()->SetMesh("Cylinder"); // and the group's own renderer

    const Engine::Mesh* mesh = combiner.Combine();
    ASSERT_NE(mesh, nullptr);
    // The combiner keeps the mesh it returns, and the caller gets a pointer to that same object.
    EXPECT_EQ(mesh, combiner.GetCombinedMesh());
    EXPECT_EQ(mesh->Vertices().size(),
              VerticesOf("Cube") + VerticesOf("Quad") + VerticesOf("Sphere") + VerticesOf("Cylinder"));
    EXPECT_EQ(mesh->Indices().size(), IndicesOf("Cube") + IndicesOf("Quad") + IndicesOf("Sphere") + IndicesOf("Cylinder"));
    // Each part's indices start at 0 in its own mesh and must be shifted by the number of vertices
    // placed before it. None may point past the end of the combined list.
    for (std::uint16_t index : mesh->Indices()) {
        ASSERT_LT(index, mesh->Vertices().size());
    }
}

TEST_F(MeshCombinerTest, LeavesOutPartsThatDrawNothing)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*spoil)(Engine::MeshRenderer&);
    };
    const Case cases[] = {
        {"an inactive part", [](Engine::MeshRenderer& r) { r.GetSceneObject().SetActive(false); }},
        {"a disabled renderer", [](Engine::MeshRenderer& r) { r.SetEnabled(false); }},
        {"no mesh", [](Engine::MeshRenderer& r) { r.SetMesh(""); }},
        {"a part scaled flat", [](Engine::MeshRenderer& r) { r.GetTransform().SetLocalScale({1, 0, 1}); }},
        {"an unknown mesh", [](Engine::MeshRenderer& r) { r.SetMesh("Teapot"); }},
    };
    AddPart("Cube", {0, 0, 0});
    for (const Case& c : cases) {
        // All spoiled parts are in the group at once beside one good cube. If a single sphere
        // slipped in, the counts below would exceed those of the cube.
        c.spoil(AddPart("Sphere", {1, 0, 0}));
    }
    Engine::LogCapture capture;
    const Engine::Mesh* mesh = combiner.Combine();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->Vertices().size(), VerticesOf("Cube"));
    EXPECT_EQ(mesh->Indices().size(), IndicesOf("Cube"));
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Warning, "there is no mesh \"Teapot\""));
}

TEST_F(MeshCombinerTest, PlacesPartsInTheCombinersOwnSpace)
{
    // The group is moved and turned so that world space and its own space differ clearly. Vertices
    // left in world space would lie around x = 10 and miss the expected bounds.
    group.GetTransform().SetPosition({10, 0, 0});
    group.GetTransform().SetLocalEulerAngles({0, 90, 0});
    Engine::MeshRenderer& cube = AddPart("Cube", {2, 0, 0});
    cube.GetTransform().SetLocalScale({2, 2, 2});

    const Engine::Mesh* mesh = combiner.Combine();
    ASSERT_NE(mesh, nullptr);
    // Starting low at a huge value and high at its negative lets the first vertex replace both.
    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const Engine::MeshVertex& vertex : mesh->Vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    // The cube reaches 0.5 from its centre. Scaled by 2 it reaches 1, and centred at x = 2 it
    // spans 1 to 3 on x and -1 to 1 on y and z.
    const glm::vec3 expectedLow(1, -1, -1);
    const glm::vec3 expectedHigh(3, 1, 1);
    for (int axis = 0; axis < 3; ++axis) {
        // The tolerance absorbs rounding from the 90 degree turn into world space and back.
        EXPECT_NEAR(low[axis], expectedLow[axis], 1e-4f) << "axis " << axis;
        EXPECT_NEAR(high[axis], expectedHigh[axis], 1e-4f) << "axis " << axis;
    }
}

TEST_F(MeshCombinerTest, MirroredPartsStillFaceOutwards)
{
    Engine::MeshRenderer& cube = AddPart("Cube", {0, 0, 0});
    // One negative factor gives the scale a determinant of -1, which reverses the winding of every
    // triangle. The combiner has to swap the order back, or the faces would point inwards.
    cube.GetTransform().SetLocalScale({-1, 1, 1});
    const Engine::Mesh* mesh = combiner.Combine();
    ASSERT_NE(mesh, nullptr);
    const auto& vertices = mesh->Vertices();
    const auto& indices = mesh->Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Engine::MeshVertex& a = vertices[indices[i]];
        const Engine::MeshVertex& b = vertices[indices[i + 1]];
        const Engine::MeshVertex& c = vertices[indices[i + 2]];
        // As in the built-in meshes: the cross product points against the normals.
        const glm::vec3 cross = glm::cross(b.position - a.position, c.position - a.position);
        EXPECT_LT(glm::dot(cross, a.normal + b.normal + c.normal), 0.0f) << "triangle " << i / 3;
        // The cube is centred on the origin, so an outward normal never points against its vertex
        // position. The small negative bound allows for rounding.
        EXPECT_GE(glm::dot(a.normal, a.position), -1e-5f) << "triangle " << i / 3;
    }
}

TEST_F(MeshCombinerTest, TooManyVerticesForOneMeshAreRefused)
{
    // The division rounds down, so adding one part passes the limit whatever the sphere's size.
    // With 500 vertices, for example, 65536 / 500 is 131, and 132 parts give 66000. The limit
    // itself follows from 16-bit indices, which reach 0 to 65535.
    const std::size_t parts = 65536 / VerticesOf("Sphere") + 1;
    for (std::size_t i = 0; i < parts; ++i) {
        AddPart("Sphere", {static_cast<float>(i), 0, 0});
    }
    Engine::LogCapture capture;
    EXPECT_EQ(combiner.Combine(), nullptr);
    // A refusal leaves no partial mesh behind.
    EXPECT_EQ(combiner.GetCombinedMesh(), nullptr);
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "one mesh holds at most 65536"));
}

TEST_F(MeshCombinerTest, NothingToCombineGivesAnEmptyMesh)
{
    const Engine::Mesh* mesh = combiner.Combine();
    // No parts is a valid result and differs from a refusal, which returns null. The mesh is named
    // after the group's object.
    ASSERT_NE(mesh, nullptr);
    EXPECT_TRUE(mesh->Vertices().empty());
    EXPECT_EQ(mesh->GetName(), "Group (combined)");
}

} // namespace
} // namespace Tarnwick::Framework
