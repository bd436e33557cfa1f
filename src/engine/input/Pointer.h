#pragma once

#include "engine/input/PointerSample.h"

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// The primary pointer's state for the current frame, sampled once at the start of each frame so
// that every reader in the frame sees the same thing.
class Pointer {
public:
    void Sample(const PointerSample& sample);
    void Reset();

    // Went down during the last frame (also for a tap that already ended).
    bool WasPressedThisFrame() const { return _pressedThisFrame; }
    // Down now.
    bool IsPressed() const { return _down; }
    // Came up during the last frame.
    bool WasReleasedThisFrame() const { return _releasedThisFrame; }
    // In pixels, origin at the bottom left, y up; the last known position while up.
    glm::vec2 Position() const { return _position; }

    // The running application's pointer (a still pointer when none runs).
    static Pointer& Primary();
    // Makes `pointer` the primary one (nullptr: none) and returns the one before.
    static Pointer* SetPrimary(Pointer* pointer);

private:
    bool _down = false;
    bool _pressedThisFrame = false;
    bool _releasedThisFrame = false;
    glm::vec2 _position{0.0f, 0.0f};
};

} // namespace Tarnwick::Engine
