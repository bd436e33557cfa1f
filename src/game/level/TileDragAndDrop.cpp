#include "game/level/TileDragAndDrop.h"

#include "engine/callbacks/Delegate.h"
#include "engine/geometry/Plane.h"
#include "engine/geometry/Ray.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRaycaster.h"
#include "framework/input/TouchInputSystemSO.h"
#include "game/board/RequiredReference.h"
#include "game/tile/TileController.h"

#include <glm/geometric.hpp>

#include <stdexcept>

namespace Tarnwick::Game {

namespace {

using TouchHandler = Engine::Delegate<void(Framework::TouchInput)>;

// The board lies in the horizontal plane through the world origin.
const glm::vec3 BoardUp(0.0f, 1.0f, 0.0f);
const Engine::Plane BoardPlane(BoardUp, glm::vec3(0.0f));

// Where a ray meets a horizontal plane in front of its origin; false when it does not.
bool MeetHorizontalPlane(const Engine::Ray& ray, float height, glm::vec3& point)
{
    float enter = 0.0f;
    if (!Engine::Plane(BoardUp, glm::vec3(0.0f, height, 0.0f)).Raycast(ray, enter) || !(enter > 0.0f)) {
        return false;
    }
    point = ray.GetPoint(enter);
    return true;
}

} // namespace

TileDragAndDrop::~TileDragAndDrop()
{
    // A component freed without being disabled first must not stay behind in the system's lists.
    Unsubscribe();
}

void TileDragAndDrop::SetTouchInputSystem(Engine::Ref<Framework::TouchInputSystemSO> touchInputSystem)
{
    Unsubscribe();
    _touchInputSystem = std::move(touchInputSystem);
    if (_listening && !_touchInputSystem.IsNone()) {
        Subscribe();
    }
}

void TileDragAndDrop::Awake()
{
    if (_camera.IsNone()) {
        _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    }
}

void TileDragAndDrop::OnEnable()
{
    _listening = true;
    Subscribe();
}

void TileDragAndDrop::OnDisable()
{
    _listening = false;
    Unsubscribe();
}

void TileDragAndDrop::Subscribe()
{
    Framework::TouchInputSystemSO& system = RequiredReference::Get(_touchInputSystem, *this, "_touchInputSystem");
    system.OnTouchBegin.Add(TouchHandler::Bind<&TileDragAndDrop::OnTouchBeginHandler>(this));
    system.OnTouching.Add(TouchHandler::Bind<&TileDragAndDrop::OnTouchingHandler>(this));
    system.OnRelease.Add(TouchHandler::Bind<&TileDragAndDrop::OnTouchReleaseHandler>(this));
    system.OnCancel.Add(TouchHandler::Bind<&TileDragAndDrop::OnTouchCancelHandler>(this));
    _subscribed = _touchInputSystem;
}

void TileDragAndDrop::Unsubscribe()
{
    if (Framework::TouchInputSystemSO* system = _subscribed.Get()) {
        system->OnTouchBegin.Remove(TouchHandler::Bind<&TileDragAndDrop::OnTouchBeginHandler>(this));
        system->OnTouching.Remove(TouchHandler::Bind<&TileDragAndDrop::OnTouchingHandler>(this));
        system->OnRelease.Remove(TouchHandler::Bind<&TileDragAndDrop::OnTouchReleaseHandler>(this));
        system->OnCancel.Remove(TouchHandler::Bind<&TileDragAndDrop::OnTouchCancelHandler>(this));
    }
    _subscribed.Reset();
}

void TileDragAndDrop::OnTouchBeginHandler(Framework::TouchInput touch)
{
    // A touch that begins on UI that blocks the pointer (a button, a panel) is the UI's.
    if (Engine::UiRaycaster::TopmostBlockingAt(touch.Position) != nullptr) {
        return;
    }
    const Engine::Ray ray = ResolveCamera().ScreenPointToRay(touch.Position);
    for (const Engine::Ref<TileController>& target : _target) {
        const TileController* tile = target.Get();
        if (tile != nullptr && tile->GetBounds().IntersectRay(ray)) {
            _initialTouchPosition = touch.TouchScreenPosition();
            _selected = target;
            _originalPosition = tile->GetTransform().GetPosition();
            // A new touch starts as a tap, even when the last one never saw its release.
            _dragging = false;
            return;
        }
    }
}

void TileDragAndDrop::OnTouchingHandler(Framework::TouchInput input)
{
    if (_selected.IsNone()) {
        return;
    }
    if (!_dragging && !BeginDragIfMoved(input)) {
        return;
    }
    // An OnSelected subscriber may have destroyed the tile.
    if (TileController* tile = _selected.Get()) {
        DragTo(*tile, input.Position);
    }
}

void TileDragAndDrop::OnTouchReleaseHandler(Framework::TouchInput)
{
    const TileController* tile = _selected.Get();
    if (tile == nullptr) {
        // Also ends a touch whose tile was destroyed, so the next one starts idle.
        ClearTouch();
        return;
    }
    const DragAndDropData data{tile->GetTransform().GetPosition(), _originalPosition, _selected};
    const bool dragged = _dragging;
    // The touch ends before the gesture is raised: a failing subscriber leaves no half-ended touch.
    ClearTouch();
    (dragged ? OnRelease : OnTap).Invoke(data);
}

void TileDragAndDrop::OnTouchCancelHandler(Framework::TouchInput)
{
    const TileController* tile = _selected.Get();
    const bool dragged = _dragging;
    const Engine::Ref<TileController> selected = _selected;
    ClearTouch();
    // A tile that was only touched never left its place: there is nothing to put back.
    if (tile != nullptr && dragged) {
        OnCancel.Invoke(DragAndDropData{tile->GetTransform().GetPosition(), _originalPosition, selected});
    }
}

bool TileDragAndDrop::PlayTaps(const Engine::Ref<TileController>& tile, int taps)
{
    const TileController* played = tile.Get();
    if (played == nullptr || !_selected.IsNone()) {
        return false;
    }
    const glm::vec3 standing = played->GetTransform().GetPosition();
    for (int tap = 0; tap < taps; ++tap) {
        OnTap.Invoke(DragAndDropData{standing, standing, tile});
    }
    return true;
}

bool TileDragAndDrop::PlayDrop(const Engine::Ref<TileController>& tile, const glm::vec3& boardPoint)
{
    const TileController* played = tile.Get();
    if (played == nullptr || !_selected.IsNone()) {
        return false;
    }
    _selected = tile;
    _originalPosition = played->GetTransform().GetPosition();
    _dragging = true;
    OnSelected.Invoke(DragAndDropData{_originalPosition, _originalPosition, tile});
    // An OnSelected subscriber may have destroyed the tile; the release then ends the touch.
    if (TileController* carried = _selected.Get()) {
        DragTo(*carried, TouchPointToLandOn(boardPoint));
    }
    OnTouchReleaseHandler(Framework::TouchInput{});
    return true;
}

bool TileDragAndDrop::BeginDragIfMoved(const Framework::TouchInput& input)
{
    // The movement of this tick alone, not the distance from the touch's start.
    if (glm::dot(input.Delta, input.Delta) <= _dragDeadZone) {
        return false;
    }
    _dragging = true;
    OnSelected.Invoke(DragAndDropData{_originalPosition, _originalPosition, _selected});
    return true;
}

void TileDragAndDrop::DragTo(TileController& tile, glm::vec2 screenPoint)
{
    Engine::Transform& transform = tile.GetTransform();
    transform.SetLocalScale(glm::vec3(_draggingTargetScale));
    const Engine::Ray ray = ResolveCamera().ScreenPointToRay(screenPoint);
    float enter = 0.0f;
    // A ray parallel to the board, or one that meets it only at or behind its origin, moves nothing.
    if (!BoardPlane.Raycast(ray, enter) || !(enter > 0.0f)) {
        return;
    }
    transform.SetPosition(ray.GetPoint(enter) + _dragOffSet);
    OnDrag.Invoke(DragAndDropData{transform.GetPosition(), _originalPosition, _selected});
}

float TileDragAndDrop::SeenLift() const
{
    return _seenHeight * _draggingTargetScale;
}

glm::vec3 TileDragAndDrop::LandingPosition(const TileController& tile)
{
    const glm::vec3 position = tile.GetTransform().GetPosition();
    const glm::vec3 face = position + BoardUp * SeenLift();
    if (BoardPlane.GetDistanceToPoint(face) == 0.0f) {
        return face; // a face on the board plane is seen where it is, from any camera
    }
    Engine::Camera& camera = ResolveCamera();
    const glm::vec3 screen = camera.WorldToScreenPoint(face);
    glm::vec3 seen(face.x, 0.0f, face.z);
    if (screen.z > 0.0f) {
        MeetHorizontalPlane(camera.ScreenPointToRay(glm::vec2(screen)), 0.0f, seen);
    }
    return glm::vec3(seen.x, 0.0f, seen.z);
}

glm::vec2 TileDragAndDrop::TouchPointToLandOn(const glm::vec3& boardPoint)
{
    Engine::Camera& camera = ResolveCamera();
    // The face is drawn where the camera sees the board point, at the height a carried tile's
    // face has; the tile's origin sits below it, and the touch's board point behind that.
    const float faceHeight = _dragOffSet.y + SeenLift();
    const glm::vec3 lineOfSight = camera.WorldToScreenPoint(boardPoint);
    glm::vec3 face = boardPoint + BoardUp * faceHeight;
    MeetHorizontalPlane(camera.ScreenPointToRay(glm::vec2(lineOfSight)), faceHeight, face);
    const glm::vec3 touched = face - BoardUp * SeenLift() - _dragOffSet;
    return glm::vec2(camera.WorldToScreenPoint(touched));
}

Engine::Camera& TileDragAndDrop::ResolveCamera()
{
    if (_camera.IsNone()) {
        // The main camera may have been enabled after this component was created.
        _camera = Engine::Ref<Engine::Camera>(Engine::Camera::Main());
    }
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) {
        throw std::logic_error("TileDragAndDrop on \"" + GetObjectName() +
                               "\" has no _camera set and no main camera is enabled");
    }
    return *camera;
}

void TileDragAndDrop::ClearTouch()
{
    _selected.Reset();
    _dragging = false;
}

void TileDragAndDrop::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<TileDragAndDrop, Engine::Component>("TileDragAndDrop")
        .Field("_camera", &TileDragAndDrop::_camera)
        .Field("_touchInputSystem", &TileDragAndDrop::_touchInputSystem)
        .Field("_draggingTargetScale", &TileDragAndDrop::_draggingTargetScale)
        .Field("_dragDeadZone", &TileDragAndDrop::_dragDeadZone)
        .Field("_dragOffSet", &TileDragAndDrop::_dragOffSet)
        .Field("_seenHeight", &TileDragAndDrop::_seenHeight)
        .Field("_target", &TileDragAndDrop::_target);
}

} // namespace Tarnwick::Game
