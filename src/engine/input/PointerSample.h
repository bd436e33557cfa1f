#pragma once

#include "engine/input/PointerTransitions.h"

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// What a platform backend saw of the primary pointer (a finger, or the left mouse button) since
// the previous frame: whether it is down now, where it is in pixels (origin at the bottom left of
// the screen, y up), and every press, release and cancel in between, in order. A tap that starts
// and ends between two frames arrives as a press and a release with `down` false; the engine's
// Pointer then shows each transition in a frame of its own.
struct PointerSample {
    // The bound of a position read from a file (a pointer script, a touch recording): within
    // this many pixels of 0 on each axis, far beyond any screen and exact in a float.
    static constexpr double MaxFileCoordinate = 100000.0;
    // The bound of a wheel turn read from a file, in steps on each axis.
    static constexpr double MaxFileWheelSteps = 1000.0;

    bool down = false;
    glm::vec2 position{0.0f, 0.0f};
    PointerTransitions transitions;
    glm::vec2 wheel{0.0f, 0.0f};

    void Add(PointerTransition::Kind kind, glm::vec2 at) { transitions.Push(PointerTransition{kind, at}); }
    int Presses() const { return transitions.CountOf(PointerTransition::Kind::Press); }
    int Releases() const { return transitions.CountOf(PointerTransition::Kind::Release); }
    int Cancels() const { return transitions.CountOf(PointerTransition::Kind::Cancel); }
};

} // namespace Tarnwick::Engine
