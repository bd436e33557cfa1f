#pragma once

#include "engine/geometry/CameraProjection.h"
#include "engine/geometry/Ray.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace Tarnwick::Engine {

class TypeRegistry;

// Looks at the scene from its scene object's position along its forward axis (+Z), with a
// perspective or an orthographic lens, over the whole screen (see Screen for its size).
//
// Enabled cameras of running scenes list themselves, in the order they were enabled; Main()
// is the first of them flagged `isMain`. Settings are checked when a lens is built from them:
// a bad one fails there with std::invalid_argument naming the camera and the setting.
class Camera final : public Component {
public:
    ~Camera() override;

    // The first enabled camera flagged as main, or nullptr when there is none.
    static Camera* Main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& AllEnabled();

    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Vertical, in degrees (perspective).
    float GetFieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    // Half the visible height in world units (orthographic).
    float GetOrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float GetNearClipPlane() const { return _nearClipPlane; }
    void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
    float GetFarClipPlane() const { return _farClipPlane; }
    void SetFarClipPlane(float distance) { _farClipPlane = distance; }
    const glm::vec4& GetBackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(const glm::vec4& color) { _backgroundColor = color; }
    // Cameras draw in increasing depth order.
    float GetDepth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }

    // The lens for the current settings and screen aspect.
    CameraProjection GetProjection() const;
    // The camera's position and rotation (its scale does not stretch the view).
    glm::mat4 GetCameraToWorldMatrix() const;

    // Screen points are in pixels from the bottom-left corner, y up; their z is the distance in
    // front of the camera. See CameraProjection for the conventions.
    Ray ScreenPointToRay(const glm::vec2& screenPoint) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // Where `world` shows through the main camera, in pixels (x, y); the origin when no camera is
    // main.
    static glm::vec2 MainScreenPoint(const glm::vec3& world);
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screenPoint) const;

    static void Register(TypeRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    bool _orthographic = false;
    float _fieldOfView = 60.0f;
    float _orthographicSize = 5.0f;
    float _nearClipPlane = 0.3f;
    float _farClipPlane = 1000.0f;
    glm::vec4 _backgroundColor{0.19f, 0.3f, 0.47f, 1.0f};
    float _depth = 0.0f;
    bool _isMain = false;
};

} // namespace Tarnwick::Engine
