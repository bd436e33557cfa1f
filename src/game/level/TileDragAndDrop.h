#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "framework/input/TouchInput.h"
#include "game/level/DragAndDropAction.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <utility>
#include <vector>

namespace Tarnwick::Engine {
class Camera;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {
class TouchInputSystemSO;
}

namespace Tarnwick::Game {

class TileController;

// Turns the one logical touch of a touch input system into four gestures on the hand's tiles. It
// knows nothing of boards or rules; whoever subscribes decides what a gesture means.
//
//   touch begins   the first tile of Targets, in list order, whose box the camera's ray through
//                  the touch hits is picked (the first in the list, not the nearest); a touch that
//                  hits no box, or begins on UI that blocks the pointer (Engine::UiRaycaster),
//                  leaves the picked tile as it was.
//   touch held     a tick whose own movement, squared in pixels, exceeds _dragDeadZone starts a
//                  drag: OnSelected is raised, and in the same tick the tile takes
//                  _draggingTargetScale and moves to where the ray meets the horizontal plane
//                  through the world origin, plus _dragOffSet, then OnDrag is raised. A ray that
//                  misses the plane (parallel to it, or the plane behind the camera) leaves the
//                  tile where it was and raises no OnDrag. A slow drift, however far, never drags.
//   touch ends     OnRelease after a drag, OnTap otherwise; then the next touch starts idle.
//   touch cancelled the platform took the touch away (see TouchInputSystemSO::OnCancel): after a
//                  drag OnCancel is raised, and the subscriber puts the tile back as it was
//                  (no drop); a touch that never dragged ends with no gesture. Either way the
//                  next touch starts idle.
//
// Where a carried tile lands is judged from where the player sees it: the camera's line of sight
// through the tile's seen face (its origin raised by _seenHeight, scaled with the tile: the tops
// of its blocks) meets the board plane at the landing point (LandingPosition). A tile lifted
// by the drag offset, or drawn in perspective, thus lands on the cells it is drawn over, not
// on the cells straight below it. TouchPointToLandOn is the inverse: where a finger carries the
// tile for it to land on a given board point.
//
// A touch whose tile has been destroyed is ignored until it ends. The camera is `_camera`, or the
// main camera when that is unset. The component hears touches from being enabled to being
// disabled.
class TileDragAndDrop final : public Engine::Component {
public:
    static constexpr float DefaultDraggingTargetScale = 1.0f;
    static constexpr float DefaultDragDeadZone = 0.5f;

    ~TileDragAndDrop() override;

    // The camera whose rays pick and move tiles; none means the main camera, taken on first use.
    const Engine::Ref<Engine::Camera>& GetCamera() const { return _camera; }
    void SetCamera(Engine::Ref<Engine::Camera> camera) { _camera = std::move(camera); }

    // The source of touches. Changing it while enabled moves the subscription to the new system
    // (none stops hearing touches until one is set).
    const Engine::Ref<Framework::TouchInputSystemSO>& GetTouchInputSystem() const { return _touchInputSystem; }
    void SetTouchInputSystem(Engine::Ref<Framework::TouchInputSystemSO> touchInputSystem);

    // Added to the touch's point on the board plane to place the dragged tile.
    const glm::vec3& GetDragOffSet() const { return _dragOffSet; }
    void SetDragOffSet(const glm::vec3& offset) { _dragOffSet = offset; }

    // Height above a dragged tile's origin, in the tile's own units, of the face the player sees.
    float GetSeenHeight() const { return _seenHeight; }
    void SetSeenHeight(float height) { _seenHeight = height; }

    // Where the tile's origin lands, on the board plane, when it is let go where it is drawn
    // now: the board point the camera sees behind its seen face. Straight below the face when
    // the camera's line of sight misses the board plane.
    glm::vec3 LandingPosition(const TileController& tile);
    // The screen point, in pixels, where a touch carries a tile so that it lands with its origin
    // on `boardPoint` (a point of the board plane). Every tile is carried alike.
    glm::vec2 TouchPointToLandOn(const glm::vec3& boardPoint);

    // A placement made for the player with the gestures a finger would raise, in two steps as a
    // finger makes them: PlayTaps taps the tile `taps` times (OnTap each); once it has turned,
    // PlayDrop carries it to land with its origin on `boardPoint` (OnSelected, OnDrag) and lets
    // go there (OnRelease). Subscribers cannot tell them from touches. Both are refused (false,
    // nothing raised) while a touch holds a tile, or without a tile.
    bool PlayTaps(const Engine::Ref<TileController>& tile, int taps);
    bool PlayDrop(const Engine::Ref<TileController>& tile, const glm::vec3& boardPoint);

    // The pickable tiles in picking priority order; none entries are skipped.
    const std::vector<Engine::Ref<TileController>>& GetTargets() const { return _target; }
    void SetTargets(std::vector<Engine::Ref<TileController>> targets) { _target = std::move(targets); }

    // The current touch's state: the picked tile (none when idle or destroyed), whether it became
    // a drag, and where it began (screen-relative) and the tile stood (world) when it picked.
    const Engine::Ref<TileController>& GetSelected() const { return _selected; }
    bool IsDragging() const { return _dragging; }
    const glm::vec2& GetInitialTouchPosition() const { return _initialTouchPosition; }
    const glm::vec3& GetOriginalPosition() const { return _originalPosition; }

    // The four gestures, and the end of a drag whose touch the platform cancelled.
    DragAndDropAction OnSelected;
    DragAndDropAction OnDrag;
    DragAndDropAction OnRelease;
    DragAndDropAction OnTap;
    DragAndDropAction OnCancel;

    // Registers "TileDragAndDrop" with its editor fields "_camera", "_touchInputSystem",
    // "_draggingTargetScale", "_dragDeadZone", "_dragOffSet", "_seenHeight" and "_target". The touch state is
    // run-time only: a copy starts idle.
    static void Register(Engine::TypeRegistry& registry);

protected:
    void Awake() override;
    // Throws std::logic_error when no _touchInputSystem is set.
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTouchBeginHandler(Framework::TouchInput touch);
    void OnTouchingHandler(Framework::TouchInput input);
    void OnTouchReleaseHandler(Framework::TouchInput input);
    void OnTouchCancelHandler(Framework::TouchInput input);

    void Subscribe();
    void Unsubscribe();
    // Raises OnSelected once the tick leaves the dead zone; false while the touch is still a tap.
    bool BeginDragIfMoved(const Framework::TouchInput& input);
    void DragTo(TileController& tile, glm::vec2 screenPoint);
    // The seen face's height above a tile's origin, in world units, at the dragging scale.
    float SeenLift() const;
    // The camera to use, falling back to the main camera; throws std::logic_error when neither.
    Engine::Camera& ResolveCamera();
    void ClearTouch();

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Framework::TouchInputSystemSO> _touchInputSystem;
    float _draggingTargetScale = DefaultDraggingTargetScale;
    float _dragDeadZone = DefaultDragDeadZone;
    glm::vec3 _dragOffSet{0.0f};
    float _seenHeight = 0.0f;
    std::vector<Engine::Ref<TileController>> _target;
    Engine::Ref<TileController> _selected;
    glm::vec2 _initialTouchPosition{0.0f};
    glm::vec3 _originalPosition{0.0f};
    bool _dragging = false;

    // The system the handlers are subscribed to, if any: OnDisable leaves this one even when
    // _touchInputSystem has been changed since.
    Engine::Ref<Framework::TouchInputSystemSO> _subscribed;
    bool _listening = false; // between OnEnable and OnDisable
};

} // namespace Tarnwick::Game
