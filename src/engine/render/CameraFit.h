#pragma once

#include "engine/core/Ref.h"
#include "engine/geometry/Bounds.h"
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <optional>
#include <vector>

namespace Tarnwick::Engine {

class Camera;
class TypeRegistry;
class UiRect;

// Keeps a box (a board) whole in view on every screen shape: a portrait phone shows all of it as
// a landscape window does, as large as it fits. Each frame after the game's updates, and when
// enabled, it places the Camera on its scene object, keeping the camera's rotation: a
// perspective camera moves along its view to the nearest distance at which every corner of the
// box is on screen, and sideways so that the box sits centred in the room left; an orthographic
// camera gets the smallest size that fits instead. A frame in which nothing it reads has changed
// (screen, room, boxes, the camera's lens, rotation and position) leaves the camera as it is
// without solving again.
//
// `padding` keeps room clear at the screen's left, right, bottom and top edges (for the UI over
// the view), in the same reference units as a UiCanvas: the screen's shorter side measures
// `referenceShortSide`. Padding that leaves no room, or a missing camera, is reported once and the
// camera is left where it is.
//
// `keepClear` names UI elements the box must not go under, read each time it fits, so that the
// view follows the UI as it moves (a rotation that turns a top bar into a side column, a panel
// that slides in at the side). An element that is shown and lies along a screen edge pushes that
// edge of the room in by as far as it reaches, and the padding is added beyond it: a bar across
// the whole width at the top or bottom, one down the whole height at the left or right, or a
// smaller element at whichever edge it takes the least from. One that covers the whole screen (an
// overlay) leaves the room as it is.
class CameraFit final : public Component {
public:
    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds)
    {
        _bounds = bounds;
        _parts.reset();
    }
    // Keeps two boxes (a board and the hand beside or below it) in view as tightly as their own
    // corners allow, rather than the box around both, whose empty corners a perspective view
    // would widen. GetBounds then gives the box around both.
    void SetBounds(const Bounds& first, const Bounds& second);
    // Left, right, bottom, top.
    const glm::vec4& GetPadding() const { return _padding; }
    void SetPadding(const glm::vec4& padding) { _padding = padding; }
    float GetReferenceShortSide() const { return _referenceShortSide; }
    void SetReferenceShortSide(float units) { _referenceShortSide = units; }

    std::vector<Ref<UiRect>>& KeepClear() { return _keepClear; }

    // Places the camera for the current screen now; false (reported once) when it cannot.
    bool Fit();
    // How large something at `focus` would show if the two boxes were fitted on the current
    // screen: the reciprocal of the focus's depth in the camera's view (perspective) or of the
    // orthographic size; 0 when they cannot be fitted. Moves nothing. Lets a layout choose between
    // arrangements by the one that shows what matters most (a board) largest.
    float Closeness(const Bounds& first, const Bounds& second, const glm::vec3& focus);

    static void Register(TypeRegistry& registry);

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    // The room left on screen, as fractions of the screen: left, right, bottom, top edges.
    struct Room {
        float left, right, bottom, top;
    };
    // The corners of two boxes (or of one box twice), relative to a centre, in the camera's axes.
    using Corners = std::array<glm::vec3, 16>;

    // Where the camera goes for a box: back along its view by `distance` from the box's centre
    // and shifted by `right` and `up`, with `size` the orthographic size (0 for perspective).
    struct Placement {
        float distance, right, up, size;
    };
    // What the last fit read and where it left the camera.
    struct Fitted {
        glm::vec2 screen;
        Room room;
        Bounds first, second;
        glm::quat rotation;
        float fieldOfView;
        float nearClipPlane;
        bool orthographic;
        glm::vec3 position;
        float orthographicSize;
        bool operator==(const Fitted& other) const
        {
            return screen == other.screen && room.left == other.room.left && room.right == other.room.right &&
                   room.bottom == other.room.bottom && room.top == other.room.top && first == other.first &&
                   second == other.second && rotation == other.rotation && fieldOfView == other.fieldOfView &&
                   nearClipPlane == other.nearClipPlane && orthographic == other.orthographic && position == other.position &&
                   orthographicSize == other.orthographicSize;
        }
    };

    bool FindRoom(Room& room);
    void KeepClearOf(const UiRect& rect, Room& cuts) const;
    // The camera on this object, checked; nullptr (reported) when it cannot be used.
    Camera* UsableCamera();
    static Corners CornersInCameraAxes(const Camera& camera, const glm::vec3& centre, const Bounds& first,
                                       const Bounds& second);
    static Placement SolvePerspective(const Camera& camera, const Corners& corners, const Room& room);
    static Placement SolveOrthographic(const Camera& camera, const Corners& corners, const Room& room);
    void Report(const std::string& problem);

    Bounds _bounds{glm::vec3(0.0f), glm::vec3(1.0f)};
    std::optional<std::array<Bounds, 2>> _parts; // the two boxes of SetBounds(first, second)
    glm::vec4 _padding{0.0f};
    float _referenceShortSide = 1080.0f;
    std::vector<Ref<UiRect>> _keepClear;
    std::optional<Fitted> _lastFit;
    bool _reported = false;
};

} // namespace Tarnwick::Engine
