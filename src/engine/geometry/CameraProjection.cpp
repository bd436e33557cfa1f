/*
 * Builds perspective and orthographic lenses and converts points between world, viewport and
 * screen space. Both factories check their parameters before the private constructor stores the
 * projection and its inverse, which the conversions then only read. The way to the screen uses the
 * projection itself; the way back uses the inverse, through the near and far points found by
 * ViewportNearFar. The screen variants scale by the screen size and leave the rest to the viewport
 * ones.
 */
#include "engine/geometry/CameraProjection.h"

#include "engine/util/FloatText.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cmath>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

namespace {
// The smallest |w| a projected point is divided by: points on the camera's plane land far off
// screen instead of at infinity (or NaN).
constexpr float minimumClipW = 1e-20f;

[[noreturn]] void Reject(const char* lens, const char* what, float value, const char* requirement)
{
    throw std::invalid_argument(std::string(lens) + " projection: " + what + " " + FloatText::Of(value) + " " +
                                requirement);
}

void CheckAspect(const char* lens, float aspect)
{
    // The negated comparison also catches NaN, which fails every ordering test; infinity passes it
    // and needs the second check.
    if (!(aspect > 0.0f) || !std::isfinite(aspect)) {
        Reject(lens, "aspect ratio", aspect, "must be a finite number greater than 0");
    }
}

void CheckClipPlanes(const char* lens, float nearClip, float farClip)
{
    if (!std::isfinite(nearClip)) {
        Reject(lens, "near clip plane", nearClip, "must be finite");
    }
    // Equal planes are refused too, because the projection matrix divides by the distance between
    // them.
    if (!(farClip > nearClip) || !std::isfinite(farClip)) {
        Reject(lens, "far clip plane", farClip, "must be finite and beyond the near clip plane");
    }
}
} // namespace

CameraProjection::CameraProjection(bool orthographic, float nearClip, float farClip, const glm::mat4& projection)
    : _orthographic(orthographic),
      _nearClip(nearClip),
      _farClip(farClip),
      _projection(projection),
      _inverseProjection(glm::inverse(projection))
{
}

CameraProjection CameraProjection::Perspective(float fieldOfView, float aspect, float nearClip, float farClip)
{
    const char* lens = "perspective";
    // The projection divides by the tangent of half this angle, which is 0 at 0 degrees and grows
    // without bound towards 180.
    if (!(fieldOfView > 0.0f && fieldOfView < 180.0f)) {
        Reject(lens, "field of view", fieldOfView, "must be between 0 and 180 degrees");
    }
    CheckAspect(lens, aspect);
    // CheckClipPlanes accepts a near plane at or behind the camera, which suits an orthographic
    // lens, so the stricter perspective rule is applied here.
    if (!(nearClip > 0.0f)) {
        Reject(lens, "near clip plane", nearClip, "must be greater than 0");
    }
    CheckClipPlanes(lens, nearClip, farClip);
    return CameraProjection(false, nearClip, farClip,
                            glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip));
}

CameraProjection CameraProjection::Orthographic(float orthographicSize, float aspect, float nearClip, float farClip)
{
    const char* lens = "orthographic";
    if (!(orthographicSize > 0.0f) || !std::isfinite(orthographicSize)) {
        Reject(lens, "size", orthographicSize, "must be a finite number greater than 0");
    }
    CheckAspect(lens, aspect);
    CheckClipPlanes(lens, nearClip, farClip);
    const float halfHeight = orthographicSize;
    // A size of 5 with aspect 2 shows 20 units across and 10 units up.
    const float halfWidth = orthographicSize * aspect;
    return CameraProjection(true, nearClip, farClip,
                            glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip));
}

glm::mat4 CameraProjection::WorldToCameraMatrix(const glm::mat4& cameraToWorld)
{
    return glm::inverse(cameraToWorld);
}

void CameraProjection::ViewportNearFar(const glm::vec2& viewportPoint, glm::vec3& nearPoint, glm::vec3& farPoint) const
{
    // Maps 0..1 to the -1..1 range of clip space, so the viewport centre (0.5, 0.5) becomes (0,
    // 0).
    const glm::vec2 ndc = viewportPoint * 2.0f - 1.0f;
    const glm::vec4 nearClipPoint = _inverseProjection * glm::vec4(ndc, -1.0f, 1.0f);
    const glm::vec4 farClipPoint = _inverseProjection * glm::vec4(ndc, 1.0f, 1.0f);
    // Undoing a perspective projection leaves a w other than 1, so dividing by it is needed to get
    // a camera-space point; for an orthographic lens w is 1.
    nearPoint = glm::vec3(nearClipPoint) / nearClipPoint.w;
    farPoint = glm::vec3(farClipPoint) / farClipPoint.w;
}

Ray CameraProjection::ViewportPointToRay(const glm::mat4& cameraToWorld, const glm::vec2& viewportPoint) const
{
    glm::vec3 nearPoint;
    glm::vec3 farPoint;
    ViewportNearFar(viewportPoint, nearPoint, farPoint);
    const glm::vec3 origin = glm::vec3(cameraToWorld * glm::vec4(nearPoint, 1.0f));
    // With w = 0 the camera's position does not enter the direction, only its rotation; the origin
    // above uses w = 1 to get both.
    const glm::vec3 direction = glm::vec3(cameraToWorld * glm::vec4(farPoint - nearPoint, 0.0f));
    return Ray(origin, direction);
}

Ray CameraProjection::ScreenPointToRay(const glm::mat4& cameraToWorld, const glm::vec2& screenSize,
                                       const glm::vec2& screenPoint) const
{
    return ViewportPointToRay(cameraToWorld, ScreenToViewport(screenSize, screenPoint));
}

glm::vec3 CameraProjection::WorldToViewportPoint(const glm::mat4& cameraToWorld, const glm::vec3& world) const
{
    const glm::vec4 cameraPoint = WorldToCameraMatrix(cameraToWorld) * glm::vec4(world, 1.0f);
    const glm::vec4 clip = _projection * cameraPoint;
    float w = clip.w;
    if (std::fabs(w) < minimumClipW) {
        // Keeping the sign, even that of a negative zero, leaves the point on its own side of the
        // camera plane.
        w = std::signbit(w) ? -minimumClipW : minimumClipW;
    }
    const glm::vec2 ndc = glm::vec2(clip) / w;
    // The depth comes from camera space, not clip space, so the result can be passed back to
    // ViewportToWorldPoint.
    return glm::vec3((ndc + 1.0f) * 0.5f, cameraPoint.z);
}

glm::vec3 CameraProjection::WorldToScreenPoint(const glm::mat4& cameraToWorld, const glm::vec2& screenSize,
                                               const glm::vec3& world) const
{
    CheckScreenSize(screenSize);
    const glm::vec3 viewport = WorldToViewportPoint(cameraToWorld, world);
    return glm::vec3(glm::vec2(viewport) * screenSize, viewport.z);
}

glm::vec3 CameraProjection::ViewportToWorldPoint(const glm::mat4& cameraToWorld, const glm::vec3& viewportPoint) const
{
    glm::vec3 nearPoint;
    glm::vec3 farPoint;
    ViewportNearFar(glm::vec2(viewportPoint), nearPoint, farPoint);
    // The near and far points lie on one line of sight; walk along it to the asked depth.
    const float along = (viewportPoint.z - nearPoint.z) / (farPoint.z - nearPoint.z);
    // With planes at 1 and 11, a depth of 6 gives along = 5 / 10 = 0.5, the midpoint. The factor
    // is not clamped, so depths outside the planes extend the same line.
    const glm::vec3 cameraPoint = nearPoint + (farPoint - nearPoint) * along;
    return glm::vec3(cameraToWorld * glm::vec4(cameraPoint, 1.0f));
}

glm::vec3 CameraProjection::ScreenToWorldPoint(const glm::mat4& cameraToWorld, const glm::vec2& screenSize,
                                               const glm::vec3& screenPoint) const
{
    return ViewportToWorldPoint(cameraToWorld,
                                glm::vec3(ScreenToViewport(screenSize, glm::vec2(screenPoint)), screenPoint.z));
}

glm::vec2 CameraProjection::ScreenToViewport(const glm::vec2& screenSize, const glm::vec2& screenPoint)
{
    CheckScreenSize(screenSize);
    return screenPoint / screenSize;
}

void CameraProjection::CheckScreenSize(const glm::vec2& screenSize)
{
    // Keeps ScreenToViewport from dividing by zero; a NaN size is refused as well.
    if (!(screenSize.x > 0.0f && screenSize.y > 0.0f)) {
        throw std::invalid_argument("screen size " + FloatText::Of(screenSize.x) + " x " + FloatText::Of(screenSize.y) +
                                    " must be positive in both directions");
    }
}

} // namespace Tarnwick::Engine
