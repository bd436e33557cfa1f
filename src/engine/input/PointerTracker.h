#pragma once

#include "engine/input/PointerSample.h"

#include <glm/vec2.hpp>

#include <cstdint>

namespace Tarnwick::Engine {

// Turns a platform's mouse and touch events into the primary pointer, for every backend alike:
// the left mouse button or the first finger down is the pointer. While a finger holds it the
// mouse and every other finger are ignored, and while the mouse button holds it every finger is
// ignored, so a device that reports both never sees a press twice and a second finger never
// takes over a drag. Positions are in pixels with the origin at the bottom left, y up: the
// backend converts its own coordinates before calling.
class PointerTracker {
public:
    void MouseDown(glm::vec2 position);
    void MouseUp(glm::vec2 position);
    // Hovering moves the pointer too, as long as no finger holds it.
    void MouseMove(glm::vec2 position);

    void TouchDown(std::int64_t finger, glm::vec2 position);
    void TouchMove(std::int64_t finger, glm::vec2 position);
    // A finger lifted.
    void TouchUp(std::int64_t finger, glm::vec2 position);
    // The platform took a finger's touch away (a system gesture, an incoming call): the pointer
    // it held ends as cancelled, not released.
    void TouchCancel(std::int64_t finger, glm::vec2 position);
    // The window lost the focus, was hidden or minimised: whatever holds the pointer ends as
    // cancelled, at its last position. Nothing happens while the pointer is up.
    void Cancel();

    // The wheel turned by `steps` (see PointerSample); turns add up until the next sample.
    void Wheel(glm::vec2 steps) { _wheel += steps; }

    bool IsHeldByFinger() const { return _source == Source::Finger; }

    // What happened since the last call: the current state and the transitions in order.
    PointerSample TakeSample();

private:
    enum class Source { None, Mouse, Finger };

    void Press(Source source, glm::vec2 position);
    void End(PointerTransition::Kind kind, glm::vec2 position);
    bool IsHeldBy(std::int64_t finger) const { return _source == Source::Finger && _finger == finger; }

    Source _source = Source::None;
    std::int64_t _finger = 0;
    glm::vec2 _position{0.0f, 0.0f};
    PointerTransitions _transitions;
    glm::vec2 _wheel{0.0f, 0.0f};
};

} // namespace Tarnwick::Engine
