/*
 * Checks that a ray brings its direction to length 1, both when built and when the direction is
 * set later, and that a direction too short for that becomes zero.
 */
#include "engine/geometry/Ray.h"

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

namespace Tarnwick::Engine {
namespace {

TEST(RayTest, DirectionIsNormalisedAndPointsAreMeasuredInWorldUnits)
{
    Ray ray(glm::vec3(1.0f, 2.0f, 3.0f), glm::vec3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(ray.GetDirection(), glm::vec3(0.0f, 0.0f, 1.0f));
    // 2.5 units along z from 3 gives 5.5; with the raw direction of length 4 it would be 13.
    EXPECT_EQ(ray.GetPoint(2.5f), glm::vec3(1.0f, 2.0f, 5.5f));

    ray.SetDirection(glm::vec3(3.0f, 4.0f, 0.0f));
    EXPECT_TRUE(glm::all(glm::epsilonEqual(ray.GetDirection(), glm::vec3(0.6f, 0.8f, 0.0f), 1e-6f)));
}

TEST(RayTest, ADirectionTooShortToNormaliseBecomesZeroInsteadOfNaN)
{
    // The square of 1e-20 is below the smallest normal float, so dividing by the length can't be
    // relied on. With a zero direction, GetPoint stays at the origin.
    for (const glm::vec3& direction : {glm::vec3(0.0f), glm::vec3(1e-20f, 0.0f, 0.0f)}) {
        Ray ray(glm::vec3(1.0f), direction);
        EXPECT_EQ(ray.GetDirection(), glm::vec3(0.0f));
        EXPECT_EQ(ray.GetPoint(10.0f), glm::vec3(1.0f));
    }
}

} // namespace
} // namespace Tarnwick::Engine
