#include "engine/render/CameraFit.h"

#include "engine/geometry/BoundsCodec.h"
#include "engine/log/DebugLog.h"
#include "engine/platform/Screen.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRect.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Tarnwick::Engine {

namespace {

constexpr int kRight = 0;
constexpr int kUp = 1;
constexpr int kDepth = 2;

// Along one screen axis, a corner at sideways offset `a` and depth `z` (relative to the box's
// centre, in the camera's axes) is in the room when, with the camera shifted by `s` and backed
// off by `d`, -low * (z + d) <= a - s <= high * (z + d), where `low` and `high` are the tangents
// of the angles from the view's centre line to the room's two edges. For every pair of corners
// that gives d >= (a_i - a_j - high z_i - low z_j) / (high + low): the least distance is the
// largest of these.
float LeastDistance(const std::array<glm::vec3, 16>& corners, int axis, float low, float high)
{
    float distance = -std::numeric_limits<float>::infinity();
    for (const glm::vec3& i : corners) {
        for (const glm::vec3& j : corners) {
            distance = std::max(distance, (i[axis] - j[axis] - high * i[kDepth] - low * j[kDepth]) / (high + low));
        }
    }
    return distance;
}

// The shift that puts the corners in the middle of the shifts that fit at `distance` (with
// `depthScale` 0 for an orthographic view, where the room does not widen with depth).
float CentringShift(const std::array<glm::vec3, 16>& corners, int axis, float low, float high, float distance,
                    float depthScale)
{
    float least = -std::numeric_limits<float>::infinity();
    float most = std::numeric_limits<float>::infinity();
    for (const glm::vec3& corner : corners) {
        const float depth = depthScale * (corner[kDepth] + distance) + (1.0f - depthScale);
        least = std::max(least, corner[axis] - high * depth);
        most = std::min(most, corner[axis] + low * depth);
    }
    return 0.5f * (least + most);
}

float Spread(const std::array<glm::vec3, 16>& corners, int axis)
{
    float least = std::numeric_limits<float>::infinity();
    float most = -std::numeric_limits<float>::infinity();
    for (const glm::vec3& corner : corners) {
        least = std::min(least, corner[axis]);
        most = std::max(most, corner[axis]);
    }
    return most - least;
}

float NearestDepth(const std::array<glm::vec3, 16>& corners)
{
    float nearest = std::numeric_limits<float>::infinity();
    for (const glm::vec3& corner : corners) {
        nearest = std::min(nearest, corner[kDepth]);
    }
    return nearest;
}

bool IsFraction(float value)
{
    return std::isfinite(value) && value >= 0.0f && value < 1.0f;
}

} // namespace

void CameraFit::Report(const std::string& problem)
{
    // Once until the camera fits again, rather than every frame.
    if (!_reported) {
        _reported = true;
        DebugLog::LogError("camera fit on \"" + GetObjectName() + "\": " + problem + "; the camera is left where it is");
    }
}

bool CameraFit::FindRoom(Room& room)
{
    if (!(std::isfinite(_referenceShortSide) && _referenceShortSide > 0.0f)) {
        Report("referenceShortSide must be a positive number, found " + std::to_string(_referenceShortSide));
        return false;
    }
    const glm::vec2 screen = Screen::GetSize();
    const float pixelsPerUnit = std::min(screen.x, screen.y) / _referenceShortSide;
    Room cuts{0.0f, 0.0f, 0.0f, 0.0f};
    for (const Ref<UiRect>& element : _keepClear) {
        if (const UiRect* rect = element.Get(); rect != nullptr && rect->IsActiveAndEnabled()) {
            KeepClearOf(*rect, cuts);
        }
    }
    room = Room{cuts.left + _padding.x * pixelsPerUnit / screen.x, cuts.right + _padding.y * pixelsPerUnit / screen.x,
                cuts.bottom + _padding.z * pixelsPerUnit / screen.y, cuts.top + _padding.w * pixelsPerUnit / screen.y};
    const bool valid = IsFraction(room.left) && IsFraction(room.right) && IsFraction(room.bottom) &&
                       IsFraction(room.top) && room.left + room.right < 1.0f && room.bottom + room.top < 1.0f;
    if (!valid) {
        Report("the padding (left, right, bottom, top) and the UI kept clear leave no room on a " +
               std::to_string(Screen::GetWidth()) + " x " + std::to_string(Screen::GetHeight()) +
               " screen, or the padding is negative");
    }
    return valid;
}

void CameraFit::KeepClearOf(const UiRect& rect, Room& cuts) const
{
    const PixelRect pixels = rect.GetScreenRect();
    const glm::vec2 screen = Screen::GetSize();
    // The element's edges as fractions of the screen, clipped to it.
    const glm::vec2 low = glm::clamp(pixels.min / screen, glm::vec2(0.0f), glm::vec2(1.0f));
    const glm::vec2 high = glm::clamp(pixels.Max() / screen, glm::vec2(0.0f), glm::vec2(1.0f));
    if (!(high.x > low.x && high.y > low.y)) {
        return; // off screen or empty
    }
    const glm::vec2 slack = 0.5f / screen; // half a pixel
    const bool acrossWidth = low.x <= slack.x && high.x >= 1.0f - slack.x;
    const bool acrossHeight = low.y <= slack.y && high.y >= 1.0f - slack.y;
    if (acrossWidth && acrossHeight) {
        return; // an overlay over everything
    }
    // What keeping clear of it takes from each edge; the element lies along the edge where that
    // is least (a bar across the width only along the top or bottom, and so on).
    const float fromEdge[4] = {high.x, 1.0f - low.x, high.y, 1.0f - low.y}; // left, right, bottom, top
    const bool usable[4] = {!acrossWidth, !acrossWidth, !acrossHeight, !acrossHeight};
    int edge = -1;
    for (int index = 0; index < 4; ++index) {
        if (usable[index] && (edge < 0 || fromEdge[index] < fromEdge[edge])) {
            edge = index;
        }
    }
    float* cut[4] = {&cuts.left, &cuts.right, &cuts.bottom, &cuts.top};
    *cut[edge] = std::max(*cut[edge], fromEdge[edge]);
}

CameraFit::Corners CameraFit::CornersInCameraAxes(const Camera& camera, const glm::vec3& centre, const Bounds& first,
                                                  const Bounds& second)
{
    const glm::quat rotation = camera.GetTransform().GetRotation();
    const glm::vec3 axes[3] = {rotation * glm::vec3(1, 0, 0), rotation * glm::vec3(0, 1, 0), rotation * glm::vec3(0, 0, 1)};
    Corners corners;
    for (int index = 0; index < 16; ++index) {
        const Bounds& box = index < 8 ? first : second;
        const glm::vec3 extents = box.GetExtents();
        const glm::vec3 offset = box.GetCenter() - centre +
                                 glm::vec3((index & 1) ? extents.x : -extents.x, (index & 2) ? extents.y : -extents.y,
                                           (index & 4) ? extents.z : -extents.z);
        corners[index] = glm::vec3(glm::dot(offset, axes[kRight]), glm::dot(offset, axes[kUp]), glm::dot(offset, axes[kDepth]));
    }
    return corners;
}

CameraFit::Placement CameraFit::SolvePerspective(const Camera& camera, const Corners& corners, const Room& room)
{
    const float tanUp = std::tan(glm::radians(camera.GetFieldOfView()) * 0.5f);
    const float tanRight = tanUp * Screen::GetAspect();
    // The room's edges as tangents from the view's centre line: the screen edge is 1 x the
    // half-angle's tangent, the room's edge is nearer the centre by twice its fraction.
    const float left = tanRight * (1.0f - 2.0f * room.left);
    const float right = tanRight * (1.0f - 2.0f * room.right);
    const float bottom = tanUp * (1.0f - 2.0f * room.bottom);
    const float top = tanUp * (1.0f - 2.0f * room.top);
    // Every corner also stays beyond the near clip plane.
    const float inFront = camera.GetNearClipPlane() * 1.01f - NearestDepth(corners);
    const float distance = std::max({LeastDistance(corners, kRight, left, right), LeastDistance(corners, kUp, bottom, top), inFront});
    return Placement{distance, CentringShift(corners, kRight, left, right, distance, 1.0f),
                     CentringShift(corners, kUp, bottom, top, distance, 1.0f), 0.0f};
}

CameraFit::Placement CameraFit::SolveOrthographic(const Camera& camera, const Corners& corners, const Room& room)
{
    const float aspect = Screen::GetAspect();
    const float sizeForWidth = Spread(corners, kRight) / (2.0f * aspect * (1.0f - room.left - room.right));
    const float sizeForHeight = Spread(corners, kUp) / (2.0f * (1.0f - room.bottom - room.top));
    const float fitted = std::max(sizeForWidth, sizeForHeight);
    const float halfHeight = fitted > 0.0f ? fitted : camera.GetOrthographicSize();
    const float halfWidth = halfHeight * aspect;
    // Far enough back that the whole box is beyond the near clip plane.
    const float distance = camera.GetNearClipPlane() * 2.0f - NearestDepth(corners);
    return Placement{distance,
                     CentringShift(corners, kRight, halfWidth * (1.0f - 2.0f * room.left), halfWidth * (1.0f - 2.0f * room.right), 0.0f, 0.0f),
                     CentringShift(corners, kUp, halfHeight * (1.0f - 2.0f * room.bottom), halfHeight * (1.0f - 2.0f * room.top), 0.0f, 0.0f),
                     halfHeight};
}

Camera* CameraFit::UsableCamera()
{
    Camera* camera = GetSceneObject().GetComponent<Camera>();
    if (camera == nullptr) {
        Report("there is no Camera on the same scene object");
        return nullptr;
    }
    const float fieldOfView = camera->GetFieldOfView();
    if (!camera->IsOrthographic() && !(fieldOfView > 0.0f && fieldOfView < 180.0f)) {
        Report("the camera's field of view must be between 0 and 180 degrees, found " + std::to_string(fieldOfView));
        return nullptr;
    }
    return camera;
}

bool CameraFit::Fit()
{
    Camera* camera = UsableCamera();
    Room room{};
    if (camera == nullptr || !FindRoom(room)) {
        return false;
    }
    const Bounds& first = _parts ? (*_parts)[0] : _bounds;
    const Bounds& second = _parts ? (*_parts)[1] : _bounds;
    Transform& transform = camera->GetTransform();
    const glm::quat rotation = transform.GetRotation();
    const Fitted inputs{Screen::GetSize(), room, first, second, rotation, camera->GetFieldOfView(), camera->GetNearClipPlane(),
                        camera->IsOrthographic(),
                        transform.GetPosition(), camera->GetOrthographicSize()};
    // A frame where nothing the fit reads has changed, and nobody moved the camera, places it
    // where it already is: skip the solve.
    if (_lastFit && *_lastFit == inputs) {
        return true;
    }
    const Corners corners = CornersInCameraAxes(*camera, _bounds.GetCenter(), first, second);
    const Placement placement =
        camera->IsOrthographic() ? SolveOrthographic(*camera, corners, room) : SolvePerspective(*camera, corners, room);
    if (placement.size > 0.0f) {
        camera->SetOrthographicSize(placement.size);
    }
    transform.SetPosition(_bounds.GetCenter() - rotation * glm::vec3(0, 0, placement.distance) +
                          rotation * glm::vec3(placement.right, placement.up, 0));
    _lastFit = inputs;
    _lastFit->position = transform.GetPosition();
    _lastFit->orthographicSize = camera->GetOrthographicSize();
    _reported = false;
    return true;
}

void CameraFit::SetBounds(const Bounds& first, const Bounds& second)
{
    _bounds = first;
    _bounds.Encapsulate(second);
    _parts = std::array<Bounds, 2>{first, second};
}

float CameraFit::Closeness(const Bounds& first, const Bounds& second, const glm::vec3& focus)
{
    Camera* camera = UsableCamera();
    Room room{};
    if (camera == nullptr || !FindRoom(room)) {
        return 0.0f;
    }
    Bounds box = first;
    box.Encapsulate(second);
    const Corners corners = CornersInCameraAxes(*camera, box.GetCenter(), first, second);
    if (camera->IsOrthographic()) {
        const Placement placement = SolveOrthographic(*camera, corners, room);
        return placement.size > 0.0f ? 1.0f / placement.size : 0.0f;
    }
    const Placement placement = SolvePerspective(*camera, corners, room);
    const glm::quat rotation = camera->GetTransform().GetRotation();
    // The camera sits back along its view from the box's centre and shifted sideways, so the
    // focus's depth is its offset from the centre along the view plus the distance back.
    const float depth = glm::dot(focus - box.GetCenter(), rotation * glm::vec3(0, 0, 1)) + placement.distance;
    return depth > 0.0f ? 1.0f / depth : 0.0f;
}

void CameraFit::Register(TypeRegistry& registry)
{
    registry.RegisterObject<CameraFit, Component>("CameraFit")
        .Field("bounds", &CameraFit::_bounds)
        .Field("padding", &CameraFit::_padding)
        .Field("referenceShortSide", &CameraFit::_referenceShortSide)
        .Field("keepClear", &CameraFit::_keepClear)
        .Method("Fit", &CameraFit::Fit);
}

} // namespace Tarnwick::Engine
