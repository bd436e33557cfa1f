#include "engine/render/PrimitiveMeshes.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

namespace Tarnwick::Engine {
namespace {

struct MeshCase {
    const char* name;
    glm::vec3 extent; // half size along each axis
};

class PrimitiveMeshTest : public ::testing::TestWithParam<MeshCase> {};

TEST_P(PrimitiveMeshTest, IsClosedToItsBoxAndFacesOutward)
{
    const MeshCase& c = GetParam();
    const Mesh* mesh = PrimitiveMeshes::Find(c.name);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetName(), c.name);
    ASSERT_FALSE(mesh->Indices().empty());
    ASSERT_EQ(mesh->Indices().size() % 3, 0u);

    glm::vec3 low(1e9f);
    glm::vec3 high(-1e9f);
    for (const MeshVertex& vertex : mesh->Vertices()) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
        EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-5f);
    }
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(low[axis], -c.extent[axis], 1e-5f) << "axis " << axis;
        EXPECT_NEAR(high[axis], c.extent[axis], 1e-5f) << "axis " << axis;
    }

    // Front faces wind counter-clockwise seen from the camera: in the left-handed space the
    // triangle's right-handed cross product points into the surface, against its normals. A
    // triangle that faces the other way would be culled and leave a hole.
    const auto& vertices = mesh->Vertices();
    const auto& indices = mesh->Indices();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        ASSERT_LT(indices[i + 2], vertices.size());
        const MeshVertex& a = vertices[indices[i]];
        const MeshVertex& b = vertices[indices[i + 1]];
        const MeshVertex& v = vertices[indices[i + 2]];
        const glm::vec3 cross = glm::cross(b.position - a.position, v.position - a.position);
        ASSERT_GT(glm::length(cross), 0.0f) << c.name << " triangle " << i / 3 << " is degenerate";
        EXPECT_LT(glm::dot(cross, a.normal + b.normal + v.normal), 0.0f) << c.name << " triangle " << i / 3;
        // Outward: the normals point away from the centre.
        EXPECT_GE(glm::dot(a.normal, a.position), -1e-5f) << c.name << " triangle " << i / 3;
    }
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, PrimitiveMeshTest,
                         ::testing::Values(MeshCase{"Cube", {0.5f, 0.5f, 0.5f}}, MeshCase{"Quad", {0.5f, 0.5f, 0.0f}},
                                           MeshCase{"RoundedTile", {0.5f, PrimitiveMeshes::tileHeight / 2, 0.5f}},
                                           MeshCase{"Cylinder", {0.5f, 0.5f, 0.5f}}, MeshCase{"Sphere", {0.5f, 0.5f, 0.5f}},
                                           MeshCase{"SymbolDot", {0.25f, 0.0f, 0.25f}},
                                           MeshCase{"SymbolRing", {0.5f, 0.0f, 0.5f}},
                                           MeshCase{"SymbolCross", {0.5f, 0.0f, 0.5f}},
                                           MeshCase{"SymbolTriangle", {0.5f, 0.0f, 0.5f}},
                                           MeshCase{"SymbolDiamond", {0.5f, 0.0f, 0.5f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrimitiveMeshesTest, EveryListedNameIsFoundAndOthersAreNot)
{
    for (std::string_view name : PrimitiveMeshes::Names()) {
        EXPECT_NE(PrimitiveMeshes::Find(name), nullptr) << name;
    }
    EXPECT_EQ(PrimitiveMeshes::Find("cube"), nullptr);
    EXPECT_EQ(PrimitiveMeshes::Find(""), nullptr);
}

TEST(PrimitiveMeshesTest, AQuadFacesACameraLookingAlongZ)
{
    for (const MeshVertex& vertex : PrimitiveMeshes::Find("Quad")->Vertices()) {
        EXPECT_EQ(vertex.normal, glm::vec3(0.0f, 0.0f, -1.0f));
    }
}

// The symbols lie on a block's top face and are seen from above: flat, facing +Y, and covering
// exactly their shape's area (a fan that overlapped itself or left a gap, or a ring without its
// hole, would not).
TEST(PrimitiveMeshesTest, SymbolsAreFlatFaceUpAndCoverTheirShape)
{
    const float twelveSines = 12.0f * std::sin(glm::radians(15.0f)); // a 24-gon's area over r²
    const float dotRadius = PrimitiveMeshes::symbolDotDiameter / 2;
    const float holeRadius = 0.5f - PrimitiveMeshes::symbolRingWidth;
    const float arm = PrimitiveMeshes::symbolCrossArm;
    struct SymbolCase {
        const char* name;
        float area;
    };
    const SymbolCase cases[] = {
        {"SymbolDot", twelveSines * dotRadius * dotRadius},
        {"SymbolRing", twelveSines * (0.25f - holeRadius * holeRadius)},
        {"SymbolCross", 2 * arm - arm * arm},
        {"SymbolTriangle", 0.5f},
        {"SymbolDiamond", 0.5f},
    };
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Mesh* mesh = PrimitiveMeshes::Find(c.name);
        ASSERT_NE(mesh, nullptr);
        for (const MeshVertex& vertex : mesh->Vertices()) {
            EXPECT_EQ(vertex.position.y, 0.0f);
            EXPECT_EQ(vertex.normal, glm::vec3(0.0f, 1.0f, 0.0f));
        }
        float area = 0.0f;
        const auto& vertices = mesh->Vertices();
        const auto& indices = mesh->Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const glm::vec3 a = vertices[indices[i]].position;
            area += glm::length(glm::cross(vertices[indices[i + 1]].position - a, vertices[indices[i + 2]].position - a)) / 2;
        }
        EXPECT_NEAR(area, c.area, 1e-4f);
    }
}

} // namespace
} // namespace Tarnwick::Engine
