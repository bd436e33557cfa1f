#pragma once

#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// Converts a browser's wheel event (its deltaX, deltaY and deltaMode) into the pointer's wheel
// steps (see PointerSample). A browser counts in pixels (most mice and every trackpad), lines or
// pages, with y > 0 down the page; a step is one notch of a mouse wheel with y > 0 up the page.
class WheelDelta {
public:
    // The DOM's deltaMode values.
    static constexpr unsigned long DomPixel = 0;
    static constexpr unsigned long DomLine = 1;
    static constexpr unsigned long DomPage = 2;

    // What one notch scrolls in the browsers that report it in pixels or lines.
    static constexpr double PixelsPerStep = 100.0;
    static constexpr double LinesPerStep = 3.0;
    // One page, as a browser set to scroll by pages reports a notch.
    static constexpr double StepsPerPage = 4.0;

    // Steps for the event; an unknown mode counts as pixels, and non-finite deltas as none.
    static glm::vec2 FromDom(double deltaX, double deltaY, unsigned long deltaMode);
};

} // namespace Tarnwick::Engine
