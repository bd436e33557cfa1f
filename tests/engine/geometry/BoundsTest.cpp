/*
 * Tests an axis-aligned box, built from centre and size or from two corners, for ray hits,
 * containment and growth. The ray cases sit in one table and run as parameterised tests through
 * both IntersectRay overloads, with the entry point checked against Contains. The box is closed:
 * its surface counts as inside for points and rays alike.
 */
#include "engine/geometry/Bounds.h"

#include "engine/geometry/Ray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Tarnwick::Engine {
namespace {

// The expected distance is 0 when the ray starts inside the box or on its surface, and also 0 for
// a miss.
struct RayBoxCase {
    const char* name;
    Bounds box;
    glm::vec3 origin;
    glm::vec3 direction;
    bool hit;
    float distance;
};

// GoogleTest finds this by argument type and prints the name where it would otherwise dump the
// bytes of the case.
void PrintTo(const RayBoxCase& c, std::ostream* out)
{
    *out << c.name;
}

const Bounds unitBox(glm::vec3(0.0f), glm::vec3(2.0f)); // from -1 to 1 on every axis

// Distances are lengths, not multiples of the given direction: from -5 to the corner at -1 is 4 on
// each axis, so 4 * sqrt(3). The off centre box spans z -3 to 3, which is 7 from z = -10. The
// oblique miss is already at x = 4 when it reaches z = -1.
const RayBoxCase rayBoxCases[] = {
    {"head on", unitBox, {0, 0, -5}, {0, 0, 1}, true, 4.0f},
    {"head on from the far side", unitBox, {0, 0, 5}, {0, 0, -1}, true, 4.0f},
    {"oblique through a corner", unitBox, {-5, -5, -5}, {1, 1, 1}, true, 4.0f * std::sqrt(3.0f)},
    {"off centre box", Bounds({10, 2, 0}, {2, 4, 6}), {10, 3.5f, -10}, {0, 0, 1}, true, 7.0f},
    {"oblique miss", unitBox, {0, 0, -5}, {1, 0, 1}, false, 0.0f},
    {"parallel beside the box", unitBox, {3, 0, -5}, {0, 0, 1}, false, 0.0f},
    {"parallel grazing a face", unitBox, {1, 0, -5}, {0, 0, 1}, true, 4.0f},
    {"parallel along an edge", unitBox, {1, -1, -5}, {0, 0, 1}, true, 4.0f},
    {"parallel just outside a face", unitBox, {1.001f, 0, -5}, {0, 0, 1}, false, 0.0f},
    {"from the centre", unitBox, {0, 0, 0}, {0, 1, 0}, true, 0.0f},
    {"from inside towards the near face", unitBox, {0.9f, 0, 0}, {1, 0, 0}, true, 0.0f},
    {"from a face outwards", unitBox, {1, 0, 0}, {1, 0, 0}, true, 0.0f},
    {"box behind the origin", unitBox, {0, 0, 5}, {0, 0, 1}, false, 0.0f},
    {"box behind, oblique", unitBox, {5, 5, 5}, {1, 1, 1}, false, 0.0f},
    {"no direction, inside", unitBox, {0.5f, 0.5f, 0.5f}, {0, 0, 0}, true, 0.0f},
    {"no direction, outside", unitBox, {0, 0, -5}, {0, 0, 0}, false, 0.0f},
    {"flat box", Bounds({0, 0, 0}, {2, 0, 2}), {0, 5, 0}, {0, -1, 0}, true, 5.0f},
};

class RayBoxTest : public ::testing::TestWithParam<RayBoxCase> {};

TEST_P(RayBoxTest, ReportsHitAndEntryDistance)
{
    const RayBoxCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const Ray ray(c.origin, c.direction);
    // Starts at a value no case expects, so a miss that left it unwritten would fail the
    // comparison with 0.
    float distance = -1.0f;
    ASSERT_EQ(c.box.IntersectRay(ray, distance), c.hit);
    EXPECT_FALSE(std::isnan(distance));
    EXPECT_NEAR(distance, c.distance, 1e-4f);
    EXPECT_EQ(c.box.IntersectRay(ray), c.hit);
    if (c.hit) {
        // The entry point is on the box (or is the origin inside it).
        const Bounds grown(c.box.GetCenter(), c.box.GetSize() + glm::vec3(1e-4f));
        EXPECT_TRUE(grown.Contains(ray.GetPoint(distance)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RayBoxTest, ::testing::ValuesIn(rayBoxCases));

TEST(BoundsTest, CornersInAnyOrderAndNegativeSizesGiveTheSameBox)
{
    const Bounds expected(glm::vec3(1.0f, 0.0f, -1.0f), glm::vec3(2.0f, 4.0f, 6.0f));
    EXPECT_EQ(Bounds::FromMinMax({0, -2, -4}, {2, 2, 2}), expected);
    EXPECT_EQ(Bounds::FromMinMax({2, 2, -4}, {0, -2, 2}), expected);
    EXPECT_EQ(Bounds(glm::vec3(1.0f, 0.0f, -1.0f), glm::vec3(-2.0f, 4.0f, -6.0f)), expected);
    EXPECT_EQ(expected.GetMin(), glm::vec3(0, -2, -4));
    EXPECT_EQ(expected.GetMax(), glm::vec3(2, 2, 2));
}

TEST(BoundsTest, ContainsIncludesTheSurface)
{
    struct Case {
        glm::vec3 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 0}, true},     {{1, 1, 1}, true},         {{-1, 0.5f, 0}, true},
        {{1.01f, 0, 0}, false}, {{0, -1.01f, 0}, false}, {{0, 0, 3}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(unitBox.Contains(c.point), c.inside) << c.point.x << " " << c.point.y << " " << c.point.z;
    }
}

TEST(BoundsTest, EncapsulateGrowsOnlyAsFarAsNeeded)
{
    Bounds box = unitBox;
    box.Encapsulate(glm::vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(box, unitBox);

    // Each axis grows alone: x up to 3, y down to -2, z not at all. The box added next spans z 9
    // to 11 and fits within the other two axes, so only the upper z moves.
    box.Encapsulate(glm::vec3(3.0f, -2.0f, 0.0f));
    EXPECT_EQ(box.GetMin(), glm::vec3(-1, -2, -1));
    EXPECT_EQ(box.GetMax(), glm::vec3(3, 1, 1));

    box.Encapsulate(Bounds(glm::vec3(0, 0, 10), glm::vec3(2)));
    EXPECT_EQ(box.GetMin(), glm::vec3(-1, -2, -1));
    EXPECT_EQ(box.GetMax(), glm::vec3(3, 1, 11));
}

} // namespace
} // namespace Tarnwick::Engine
