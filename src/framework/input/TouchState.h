#pragma once

#include <glm/vec2.hpp>

#include <cstdint>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// One sample of the primary pointer: its phase in the frame and its position in pixels. A small
// value record, serialisable (content gives it as {"state": "DOWN", "mousePosition": {"x": 1,
// "y": 2}}), so samples can be stored and fed back later.
class TouchState {
public:
    enum class State : std::int32_t {
        UP = 0,       // not pressed, and not released this frame
        DOWN = 1,     // pressed this frame
        TOUCHING = 2, // held down, after the frame of the press
        RELEASED = 3, // lifted this frame
        CANCELLED = 4, // taken away by the platform this frame (not lifted by the player)
    };

    // A position as two floats, the form the position is stored in.
    struct Point2D {
        float x = 0.0f;
        float y = 0.0f;

        static Point2D FromVector2(glm::vec2 v) { return Point2D{v.x, v.y}; }
        glm::vec2 ToVector2() const { return glm::vec2(x, y); }

        bool operator==(const Point2D&) const = default;
    };

    // UP at (0, 0).
    TouchState() = default;
    TouchState(glm::vec2 mousePosition, State state);

    // Samples the engine's primary pointer for this frame, which shows at most one transition
    // per frame (a tap that began and ended within one frame is DOWN, then RELEASED next frame).
    static TouchState FromInput();

    glm::vec2 GetMousePosition() const { return mousePosition.ToVector2(); }

    bool operator==(const TouchState&) const = default;

    // Registers the enumeration "TouchState.State" and the records "TouchState.Point2D" (fields
    // "x", "y") and "TouchState" (fields "state", "mousePosition").
    static void Register(Engine::TypeRegistry& registry);

    State state = State::UP;

private:
    Point2D mousePosition;
};

} // namespace Tarnwick::Framework
