/*
 * Tests the mapping between screen points, world points and rays for a perspective and an
 * orthographic lens. The camera is a camera-to-world matrix looking along its own +Z; screen
 * points are in pixels from the bottom left, with depth in z. The parameterised tests run for both
 * lenses, and the others cover where the two differ and which settings are refused. The round trip
 * only shows that the conversions agree with each other, so the table of fixed positions is what
 * pins down the axes.
 */
#include "engine/geometry/CameraProjection.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <functional>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {
namespace {

// A portrait screen, so aspect is 1080 / 1920 = 0.5625 and swapping width and height would show in
// the results.
const glm::vec2 screenSize(1080.0f, 1920.0f);
const float aspect = screenSize.x / screenSize.y;

// Rotates first and then moves, so the fourth column is the position itself and the angles turn
// the camera on the spot.
glm::mat4 Pose(const glm::vec3& position, const glm::vec3& eulerDegrees)
{
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(glm::quat(glm::radians(eulerDegrees)));
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance)
{
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual[axis], expected[axis], tolerance) << "axis " << axis;
    }
}

// Both lenses agree at distance 5, where half the view's height is 5 * tan(45 degrees) = 5 for one
// and the size 5 for the other. This lets the tests share their expected numbers.
struct Lens {
    const char* name;
    CameraProjection projection;
};

void PrintTo(const Lens& c, std::ostream* out)
{
    *out << c.name;
}

// A 90 degree field of view makes the top edge of the view exactly as high as it is far.
const Lens lenses[] = {
    {"perspective", CameraProjection::Perspective(90.0f, aspect, 0.3f, 1000.0f)},
    {"orthographic", CameraProjection::Orthographic(5.0f, aspect, 0.3f, 1000.0f)},
};

class CameraProjectionTest : public ::testing::TestWithParam<Lens> {
protected:
    const CameraProjection& Projection() const { return GetParam().projection; }
    // A camera moved and turned on every axis, so that a mix-up of axes or an inverted matrix shows.
    const glm::mat4 turned = Pose(glm::vec3(1.0f, 2.0f, -10.0f), glm::vec3(20.0f, -30.0f, 5.0f));
};

TEST_P(CameraProjectionTest, ScreenPointsSurviveRayWorldAndScreenAgain)
{
    const glm::vec2 points[] = {{540, 960}, {0, 0}, {1080, 1920}, {0, 1920}, {100, 1500}, {1000, 50}};
    const float distances[] = {1.0f, 7.5f, 120.0f};
    for (const glm::vec2& point : points) {
        const Ray ray = Projection().ScreenPointToRay(turned, screenSize, point);
        for (float distance : distances) {
            SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y) + " at " + std::to_string(distance));
            const glm::vec3 world = ray.GetPoint(distance);
            // screen.z is depth along the camera's forward axis, not the distance along the ray,
            // which starts on the near plane. ScreenToWorldPoint needs that depth to find the same
            // point again.
            const glm::vec3 screen = Projection().WorldToScreenPoint(turned, screenSize, world);
            EXPECT_NEAR(screen.x, point.x, 0.05f);
            EXPECT_NEAR(screen.y, point.y, 0.05f);
            // The tolerance grows with distance, as float error does: 0.002 at 1 and 0.121 at 120.
            ExpectNear(Projection().ScreenToWorldPoint(turned, screenSize, screen), world, 1e-3f * (1.0f + distance));
        }
    }
}

TEST_P(CameraProjectionTest, TheRayThroughTheScreenCentreRunsAlongForwardFromTheNearPlane)
{
    const glm::vec3 position(turned[3]);
    // With w = 0 this is a direction, so the camera's position is not added.
    const glm::vec3 forward = glm::normalize(glm::vec3(turned * glm::vec4(0, 0, 1, 0)));
    const Ray ray = Projection().ScreenPointToRay(turned, screenSize, screenSize * 0.5f);
    ExpectNear(ray.GetDirection(), forward, 1e-5f);
    ExpectNear(ray.GetOrigin(), position + forward * Projection().GetNearClip(), 1e-4f);
}

TEST_P(CameraProjectionTest, WorldPointsLandWhereAnUnturnedCameraSeesThem)
{
    // The camera at the origin looks along +Z with +Y up and +X right; at distance 5 the view's
    // top edge is 5 up in both lenses (90 degrees, size 5) and its right edge 5 * aspect across.
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    // 5 * 0.5625 = 2.8125. In the last row, half of right and half of the top land three quarters
    // along each side: 0.75 * 1080 = 810 and 0.75 * 1920 = 1440.
    const float right = 5.0f * aspect;
    const Case cases[] = {
        {{0, 0, 5}, {540, 960, 5}},
        {{0, 5, 5}, {540, 1920, 5}},
        {{0, -5, 5}, {540, 0, 5}},
        {{right, 0, 5}, {1080, 960, 5}},
        {{-right, -5, 5}, {0, 0, 5}},
        {{right * 0.5f, 2.5f, 5}, {810, 1440, 5}},
    };
    const glm::mat4 identity(1.0f);
    for (const Case& c : cases) {
        ExpectNear(Projection().WorldToScreenPoint(identity, screenSize, c.world), c.screen, 1e-2f);
    }
}

TEST_P(CameraProjectionTest, PointsBehindOrBesideTheCameraStayFinite)
{
    const glm::mat4 identity(1.0f);
    const glm::vec3 behind = Projection().WorldToScreenPoint(identity, screenSize, {0, 0, -5});
    EXPECT_FLOAT_EQ(behind.z, -5.0f);
    // Depth 0 puts the point in the camera's own plane, where a perspective divide would be by
    // zero. No position is prescribed, only that it is finite.
    const glm::vec3 beside = Projection().WorldToScreenPoint(identity, screenSize, {3, 1, 0});
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_TRUE(std::isfinite(beside[axis])) << "axis " << axis;
    }
}

// GoogleTest does not accept spaces in these generated names, so a lens name must not contain any.
INSTANTIATE_TEST_SUITE_P(Lenses, CameraProjectionTest, ::testing::ValuesIn(lenses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CameraProjectionRaysTest, PerspectiveRaysFanOutFromTheCameraAndOrthographicOnesRunParallel)
{
    const glm::mat4 pose = Pose(glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(0.0f, 90.0f, 0.0f));
    const glm::vec2 corner(0.0f, 0.0f);
    const glm::vec2 edge(1080.0f, 700.0f);

    const CameraProjection perspective = CameraProjection::Perspective(60.0f, aspect, 0.5f, 100.0f);
    for (const glm::vec2& point : {corner, edge}) {
        // Away from the centre, the near plane is farther than 0.5 from the camera, so the step
        // back uses the measured length.
        const Ray ray = perspective.ScreenPointToRay(pose, screenSize, point);
        // Walking back from the near plane along the ray reaches the camera's position.
        const glm::vec3 back = ray.GetOrigin() - ray.GetDirection() * glm::length(ray.GetOrigin() - glm::vec3(0, 3, 0));
        ExpectNear(back, glm::vec3(0.0f, 3.0f, 0.0f), 1e-4f);
    }

    // The turn takes +Z to +X and +X to -Z. The corner is 0.5 ahead, 4 down from height 3 and 2.25
    // to the left, which gives (0.5, -1, 2.25).
    const CameraProjection orthographic = CameraProjection::Orthographic(4.0f, aspect, 0.5f, 100.0f);
    for (const glm::vec2& point : {corner, edge}) {
        // Turned 90 degrees about Y, the camera looks along +X.
        ExpectNear(orthographic.ScreenPointToRay(pose, screenSize, point).GetDirection(), glm::vec3(1, 0, 0), 1e-5f);
    }
    // The bottom-left corner is down and to the camera's left (-Z after the turn), on the near plane.
    ExpectNear(orthographic.ScreenPointToRay(pose, screenSize, corner).GetOrigin(),
               glm::vec3(0.5f, 3.0f - 4.0f, 4.0f * aspect), 1e-4f);
}

TEST(CameraProjectionErrorsTest, BadSettingsAreRefusedByName)
{
    // make must throw std::invalid_argument and the message must contain fragment, so a case
    // cannot pass on an error about another setting.
    struct Case {
        std::function<void()> make;
        const char* fragment;
    };
    // A near plane of 0 is accepted for this lens, while the perspective row with 0 is refused.
    const CameraProjection lens = CameraProjection::Orthographic(5.0f, 1.0f, 0.0f, 10.0f);
    const Case cases[] = {
        {[] { CameraProjection::Perspective(0.0f, 1.0f, 0.3f, 10.0f); }, "field of view"},
        {[] { CameraProjection::Perspective(180.0f, 1.0f, 0.3f, 10.0f); }, "field of view"},
        {[] { CameraProjection::Perspective(NAN, 1.0f, 0.3f, 10.0f); }, "field of view"},
        {[] { CameraProjection::Perspective(60.0f, 0.0f, 0.3f, 10.0f); }, "aspect ratio"},
        {[] { CameraProjection::Perspective(60.0f, 1.0f, 0.0f, 10.0f); }, "near clip plane"},
        {[] { CameraProjection::Perspective(60.0f, 1.0f, 0.3f, 0.3f); }, "far clip plane"},
        {[] { CameraProjection::Orthographic(0.0f, 1.0f, 0.3f, 10.0f); }, "orthographic projection: size"},
        {[] { CameraProjection::Orthographic(5.0f, INFINITY, 0.3f, 10.0f); }, "aspect ratio"},
        {[] { CameraProjection::Orthographic(5.0f, 1.0f, 10.0f, 1.0f); }, "far clip plane"},
        {[&] { lens.ScreenPointToRay(glm::mat4(1.0f), {0.0f, 100.0f}, {0.0f, 0.0f}); }, "screen size"},
        {[&] { lens.WorldToScreenPoint(glm::mat4(1.0f), {100.0f, -1.0f}, {0.0f, 0.0f, 1.0f}); }, "screen size"},
    };
    for (const Case& c : cases) {
        try {
            c.make();
            ADD_FAILURE() << "no error for " << c.fragment;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace Tarnwick::Engine
