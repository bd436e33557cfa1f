#pragma once

#include "engine/geometry/Ray.h"

#include <glm/glm.hpp>

namespace Tarnwick::Engine {

// The lens of a camera and the conversions between world, viewport and screen space. Pure maths:
// the Camera component feeds it its settings, its transform and the screen size.
//
// Conventions:
// - Camera space is the camera's local space: it looks along +Z, +Y is up and +X is right
//   (left-handed, like Transform's axes). `cameraToWorld` is the camera's position and rotation
//   as a matrix, without scale.
// - The projection matrix maps camera space to OpenGL clip space (depth -1 at the near plane,
//   +1 at the far plane), ready for the GL ES 2 renderer.
// - Viewport points run from (0, 0) at the bottom-left corner to (1, 1) at the top-right.
// - Screen points are in pixels with the origin at the bottom-left corner and y up, the way the
//   input layer reports touches; (width, height) is the top-right corner.
// - The z of a viewport or screen point is the distance in front of the camera along its forward
//   axis (negative behind it).
class CameraProjection {
public:
    // A perspective lens. `fieldOfView` is the vertical angle in degrees, strictly between 0 and
    // 180; `aspect` is width / height. Throws std::invalid_argument naming a bad parameter.
    static CameraProjection Perspective(float fieldOfView, float aspect, float nearClip, float farClip);
    // An orthographic lens. `orthographicSize` is half the visible height in world units.
    static CameraProjection Orthographic(float orthographicSize, float aspect, float nearClip, float farClip);

    bool IsOrthographic() const { return _orthographic; }
    float GetNearClip() const { return _nearClip; }
    float GetFarClip() const { return _farClip; }
    const glm::mat4& GetProjectionMatrix() const { return _projection; }
    // The camera-space to world-space matrix inverted (camera pose without scale).
    static glm::mat4 WorldToCameraMatrix(const glm::mat4& cameraToWorld);

    // The ray from the near plane through a viewport or screen point, in world space. In a
    // perspective lens the rays fan out from the camera's position; in an orthographic one they
    // all run along the camera's forward axis.
    Ray ViewportPointToRay(const glm::mat4& cameraToWorld, const glm::vec2& viewportPoint) const;
    Ray ScreenPointToRay(const glm::mat4& cameraToWorld, const glm::vec2& screenSize, const glm::vec2& screenPoint) const;

    // Where a world point appears. A point on the camera's plane (perspective) lands far
    // outside the view rather than at infinity.
    glm::vec3 WorldToViewportPoint(const glm::mat4& cameraToWorld, const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::mat4& cameraToWorld, const glm::vec2& screenSize, const glm::vec3& world) const;

    // The world point seen at a viewport or screen point, z units in front of the camera.
    glm::vec3 ViewportToWorldPoint(const glm::mat4& cameraToWorld, const glm::vec3& viewportPoint) const;
    glm::vec3 ScreenToWorldPoint(const glm::mat4& cameraToWorld, const glm::vec2& screenSize, const glm::vec3& screenPoint) const;

private:
    CameraProjection(bool orthographic, float nearClip, float farClip, const glm::mat4& projection);

    // The camera-space points seen at a viewport point on the near and the far plane.
    void ViewportNearFar(const glm::vec2& viewportPoint, glm::vec3& nearPoint, glm::vec3& farPoint) const;
    static glm::vec2 ScreenToViewport(const glm::vec2& screenSize, const glm::vec2& screenPoint);
    static void CheckScreenSize(const glm::vec2& screenSize);

    bool _orthographic;
    float _nearClip;
    float _farClip;
    glm::mat4 _projection;
    glm::mat4 _inverseProjection;
};

} // namespace Tarnwick::Engine
