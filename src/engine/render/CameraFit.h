#pragma once

#include "engine/geometry/Bounds.h"
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

#include <array>

namespace Tarnwick::Engine {

class Camera;
class TypeRegistry;

// Keeps a box (a board) whole in view on every screen shape: a portrait phone shows all of it as
// a landscape window does, as large as it fits. Each frame after the game's updates, and when
// enabled, it places the Camera on its scene object, keeping the camera's rotation: a
// perspective camera moves along its view to the nearest distance at which every corner of the
// box is on screen, and sideways so that the box sits centred in the room left; an orthographic
// camera gets the smallest size that fits instead.
//
// `padding` keeps room clear at the screen's left, right, bottom and top edges (for the UI over
// the view), in the same reference units as a UiCanvas: the screen's shorter side measures
// `referenceShortSide`. Padding that leaves no room, or a missing camera, is reported once and the
// camera is left where it is.
class CameraFit final : public Component {
public:
    const Bounds& GetBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }
    // Left, right, bottom, top.
    const glm::vec4& GetPadding() const { return _padding; }
    void SetPadding(const glm::vec4& padding) { _padding = padding; }
    float GetReferenceShortSide() const { return _referenceShortSide; }
    void SetReferenceShortSide(float units) { _referenceShortSide = units; }

    // Places the camera for the current screen now; false (reported once) when it cannot.
    bool Fit();

    static void Register(TypeRegistry& registry);

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    // The room left on screen, as fractions of the screen: left, right, bottom, top edges.
    struct Room {
        float left, right, bottom, top;
    };
    using Corners = std::array<glm::vec3, 8>;

    bool FindRoom(Room& room);
    Corners CornersInCameraAxes(const Camera& camera) const;
    void FitPerspective(Camera& camera, const Corners& corners, const Room& room);
    void FitOrthographic(Camera& camera, const Corners& corners, const Room& room);
    void Place(Camera& camera, float distance, float right, float up);
    void Report(const std::string& problem);

    Bounds _bounds{glm::vec3(0.0f), glm::vec3(1.0f)};
    glm::vec4 _padding{0.0f};
    float _referenceShortSide = 1080.0f;
    bool _reported = false;
};

} // namespace Tarnwick::Engine
