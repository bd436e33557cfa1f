#pragma once

#include "engine/input/PointerSample.h"
#include "engine/input/PointerTracker.h"

#include <SDL.h>
#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// Turns SDL's mouse and touch events into the primary pointer (see PointerTracker), in drawable
// pixels with the origin at the bottom left and y up. Mouse events SDL makes up from touches are
// ignored. The window losing the focus, being minimised or hidden, or the app going to the
// background cancels the touch that holds the pointer (see PointerTransition). The mouse wheel
// and a trackpad's scroll turn the pointer's wheel (see PointerSample).
class SdlPointerInput {
public:
    // The window's size in SDL's coordinates (points) and its drawable size in pixels, for
    // high-density displays where the two differ.
    void SetSurface(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    // Returns true when the event concerned the pointer.
    bool Handle(const SDL_Event& event);

    // What happened since the last call: the current state and the transitions in order.
    PointerSample TakeSample();

private:
    bool HandleWindow(Uint8 windowEvent);
    bool HandleWheel(const SDL_MouseWheelEvent& wheel);
    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromTouch(float x, float y) const;

    glm::vec2 _windowSize{1.0f, 1.0f};
    glm::vec2 _drawableSize{1.0f, 1.0f};
    PointerTracker _tracker;
};

} // namespace Tarnwick::Engine
