/*
 * Checks planes against hand-worked numbers, first with rays and then with points. One table row
 * becomes one test, which casts the ray and on a hit measures the hit point against the plane
 * again. The point test uses y == 2 to fix the signs: distance is positive where the normal
 * points.
 */
#include "engine/geometry/Plane.h"

#include "engine/geometry/Ray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace Tarnwick::Engine {
namespace {

struct RayPlaneCase {
    const char* name;
    Plane plane;
    glm::vec3 origin;
    glm::vec3 direction;
    bool hit;
    float enter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
void PrintTo(const RayPlaneCase& c, std::ostream* out)
{
    *out << c.name;
}

// Has to stay above the table, whose rows copy it while globals are initialised from top to
// bottom.
const Plane floorAt2({0, 1, 0}, glm::vec3(0, 2, 0)); // y == 2, normal up

// Distances run along the normalised direction: the oblique ray drops 3 units at 45 degrees, so it
// travels 3 * sqrt(2). In the row given by distance, the normal (0, 0, 2) shrinks to length 1
// while -3 stays as it is, so the plane is z == 3.
const RayPlaneCase rayPlaneCases[] = {
    {"straight down", floorAt2, {0, 5, 0}, {0, -1, 0}, true, 3.0f},
    {"oblique down", floorAt2, {0, 5, 0}, {1, -1, 0}, true, 3.0f * std::sqrt(2.0f)},
    {"from the back side", floorAt2, {4, 0, 4}, {0, 1, 0}, true, 2.0f},
    {"origin on the plane", floorAt2, {3, 2, 0}, {0, -1, 0}, true, 0.0f},
    {"pointing away", floorAt2, {0, 5, 0}, {0, 1, 0}, false, 0.0f},
    {"pointing away from the back", floorAt2, {0, 0, 0}, {0, -1, 1}, false, 0.0f},
    {"parallel above", floorAt2, {0, 5, 0}, {1, 0, 0}, false, 0.0f},
    {"parallel inside the plane", floorAt2, {0, 2, 0}, {0, 0, 1}, false, 0.0f},
    {"no direction", floorAt2, {0, 5, 0}, {0, 0, 0}, false, 0.0f},
    {"tilted plane", Plane({1, 1, 0}, glm::vec3(1, 0, 0)), {0, 0, 0}, {1, 0, 0}, true, 1.0f},
    {"plane given by distance", Plane({0, 0, 2}, -3.0f), {0, 0, 0}, {0, 0, 1}, true, 3.0f},
    {"degenerate plane", Plane({0, 0, 0}, 1.0f), {0, 0, 0}, {0, 0, 1}, false, 0.0f},
};

class RayPlaneTest : public ::testing::TestWithParam<RayPlaneCase> {};

TEST_P(RayPlaneTest, ReportsHitAndDistance)
{
    const RayPlaneCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const Ray ray(c.origin, c.direction);
    // No row expects -1, so a miss has to write 0 as well.
    float enter = -1.0f;
    ASSERT_EQ(c.plane.Raycast(ray, enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-5f);
    if (c.hit) {
        EXPECT_NEAR(c.plane.GetDistanceToPoint(ray.GetPoint(enter)), 0.0f, 1e-5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RayPlaneTest, ::testing::ValuesIn(rayPlaneCases));

TEST(PlaneTest, SidesDistancesAndClosestPointsFollowTheNormal)
{
    const Plane plane({0, 5, 0}, glm::vec3(0, 2, 0)); // a long normal is normalised
    EXPECT_EQ(plane.GetNormal(), glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(plane.GetDistance(), -2.0f);

    struct Case {
        glm::vec3 point;
        float distance;
        bool side;
        glm::vec3 closest;
    };
    // Closest point = point - distance * normal: (1, 5, 1) - 3 * (0, 1, 0) = (1, 2, 1). A point on
    // the plane is not on the positive side.
    const Case cases[] = {
        {{1, 5, 1}, 3.0f, true, {1, 2, 1}},
        {{-1, -1, 4}, -3.0f, false, {-1, 2, 4}},
        {{7, 2, 0}, 0.0f, false, {7, 2, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(plane.GetDistanceToPoint(c.point), c.distance);
        EXPECT_EQ(plane.GetSide(c.point), c.side);
        EXPECT_EQ(plane.ClosestPointOnPlane(c.point), c.closest);
    }
}

} // namespace
} // namespace Tarnwick::Engine
