#pragma once

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// What a platform backend saw of the primary pointer (a finger, or the left mouse button) since
// the previous frame: whether it is down now, where it is in pixels (origin at the bottom left of
// the screen, y up), and how many presses and releases happened in between. A tap that starts
// and ends between two frames arrives as one press and one release with `down` false.
struct PointerSample {
    // The bound of a position read from a file (a pointer script, a touch recording): within
    // this many pixels of 0 on each axis, far beyond any screen and exact in a float.
    static constexpr double MaxFileCoordinate = 100000.0;

    bool down = false;
    glm::vec2 position{0.0f, 0.0f};
    int presses = 0;
    int releases = 0;
};

} // namespace Tarnwick::Engine
