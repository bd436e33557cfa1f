#pragma once

#include "engine/input/PointerSample.h"
#include "engine/input/PointerTransitions.h"

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// The primary pointer's state for the current frame, sampled once at the start of each frame so
// that every reader in the frame sees the same thing.
//
// Each press, release and cancel is seen in a frame of its own: the transitions a backend reports
// are queued and the pointer takes one per frame, so a tap that began and ended between two
// frames reads as pressed in one frame and released in the next, and nothing reads a press and
// a release in the same frame. While transitions wait, the pointer shows the state and position
// of the one it took; once the queue is empty it follows the backend's current state.
class Pointer {
public:
    void Sample(const PointerSample& sample);
    void Reset();

    // Went down at the start of this frame.
    bool WasPressedThisFrame() const { return _pressedThisFrame; }
    // Down now.
    bool IsPressed() const { return _down; }
    // Lifted at the start of this frame.
    bool WasReleasedThisFrame() const { return _releasedThisFrame; }
    // Taken away by the platform at the start of this frame: the touch ended, but not by the
    // player letting go (see PointerTransition).
    bool WasCancelledThisFrame() const { return _cancelledThisFrame; }
    // In pixels, origin at the bottom left, y up; the last known position while up.
    glm::vec2 Position() const { return _position; }
    // How far the wheel turned since the previous frame, in steps (see PointerSample): all of
    // it shows in the frame that samples it, however many transitions wait.
    glm::vec2 Wheel() const { return _wheel; }
    // Transitions reported but not yet shown.
    std::size_t PendingTransitions() const { return _pending.Count(); }

    // The running application's pointer (a still pointer when none runs).
    static Pointer& Primary();
    // Makes `pointer` the primary one (nullptr: none) and returns the one before.
    static Pointer* SetPrimary(Pointer* pointer);

private:
    void Show(const PointerTransition& transition);

    bool _down = false;
    bool _pressedThisFrame = false;
    bool _releasedThisFrame = false;
    bool _cancelledThisFrame = false;
    glm::vec2 _position{0.0f, 0.0f};
    glm::vec2 _wheel{0.0f, 0.0f};
    PointerTransitions _pending;
};

} // namespace Tarnwick::Engine
