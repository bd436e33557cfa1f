/*
 * Keeps one program-wide list of enabled cameras and converts between screen pixels and world
 * space. OnEnable and OnDisable maintain the list that Main searches. Each conversion builds its
 * lens and matrix afresh, so a changed setting, transform or screen size counts from the next
 * call.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

namespace {
std::vector<Camera*>& EnabledCameras()
{
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

Camera::~Camera()
{
    // A camera always leaves the list through OnDisable; this only guards against a camera freed
    // without its moments (for example with its scene object torn down by hand).
    Unlist();
}

Camera* Camera::Main()
{
    for (Camera* camera : EnabledCameras()) {
        // The flag is read on each search, so SetMain takes effect without relisting.
        if (camera->_isMain) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllEnabled()
{
    // This is the live list, so enabling or disabling a camera while looping over it invalidates
    // the loop's iterators.
    return EnabledCameras();
}

void Camera::OnEnable()
{
    // Removing first prevents duplicates and sends a re-enabled camera to the end: with A, B
    // listed, enabling A again gives B, A.
    Unlist();
    EnabledCameras().push_back(this);
}

void Camera::OnDisable()
{
    Unlist();
}

void Camera::Unlist()
{
    auto& cameras = EnabledCameras();
    // Keeps the others in order, and erases nothing when this camera is not listed.
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

CameraProjection Camera::GetProjection() const
{
    try {
        const float aspect = Screen::GetAspect();
        if (_orthographic) {
            return CameraProjection::Orthographic(_orthographicSize, aspect, _nearClipPlane, _farClipPlane);
        }
        return CameraProjection::Perspective(_fieldOfView, aspect, _nearClipPlane, _farClipPlane);
    } catch (const std::invalid_argument& error) {
        const std::string& name = GetScene() != nullptr ? GetObjectName() : GetName();
        throw std::invalid_argument("camera \"" + name + "\": " + error.what());
    }
}

glm::mat4 Camera::GetCameraToWorldMatrix() const
{
    // The screen and world conversions go through here, so they throw too for a camera without a
    // scene.
    if (GetScene() == nullptr) {
        throw std::logic_error("a camera that is not on a scene object has no position");
    }
    const Transform& transform = GetTransform();
    // Rotation applies before translation: at (5, 0, 0), turned 90 degrees about y, local (0, 0,
    // 1) becomes (1, 0, 0), then (6, 0, 0).
    return glm::translate(glm::mat4(1.0f), transform.GetPosition()) * glm::mat4_cast(transform.GetRotation());
}

Ray Camera::ScreenPointToRay(const glm::vec2& screenPoint) const
{
    return GetProjection().ScreenPointToRay(GetCameraToWorldMatrix(), Screen::GetSize(), screenPoint);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    return GetProjection().WorldToScreenPoint(GetCameraToWorldMatrix(), Screen::GetSize(), world);
}

glm::vec2 Camera::MainScreenPoint(const glm::vec3& world)
{
    const Camera* camera = Main();
    // The conversion to vec2 drops z, the distance in front of the camera.
    return camera == nullptr ? glm::vec2(0.0f) : glm::vec2(camera->WorldToScreenPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screenPoint) const
{
    return GetProjection().ScreenToWorldPoint(GetCameraToWorldMatrix(), Screen::GetSize(), screenPoint);
}

void Camera::Register(TypeRegistry& registry)
{
    registry.RegisterObject<Camera, Component>("Camera")
        .Field("orthographic", &Camera::_orthographic)
        .Field("fieldOfView", &Camera::_fieldOfView)
        .Field("orthographicSize", &Camera::_orthographicSize)
        .Field("nearClipPlane", &Camera::_nearClipPlane)
        .Field("farClipPlane", &Camera::_farClipPlane)
        .Field("backgroundColor", &Camera::_backgroundColor)
        .Field("depth", &Camera::_depth)
        .Field("isMain", &Camera::_isMain);
}

} // namespace Tarnwick::Engine
