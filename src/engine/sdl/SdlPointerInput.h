#pragma once

#include "engine/input/PointerSample.h"

#include <SDL.h>
#include <glm/vec2.hpp>

namespace Tarnwick::Engine {

// Turns SDL's mouse and touch events into the primary pointer: the left mouse button or the
// first finger down, in drawable pixels with the origin at the bottom left and y up. While a
// finger is the pointer the mouse is ignored, and the other way round, so that a device that
// reports both never sees a press twice. Mouse events SDL makes up from touches are ignored.
class SdlPointerInput {
public:
    // The window's size in SDL's coordinates (points) and its drawable size in pixels, for
    // high-density displays where the two differ.
    void SetSurface(glm::ivec2 windowSize, glm::ivec2 drawableSize);

    // Returns true when the event concerned the pointer.
    bool Handle(const SDL_Event& event);

    // What happened since the last call: the current state and the presses and releases counted.
    PointerSample TakeSample();

private:
    enum class Source { None, Mouse, Finger };

    glm::vec2 FromWindow(float x, float y) const;
    glm::vec2 FromTouch(float x, float y) const;
    void Press(Source source, glm::vec2 position);
    void Release(glm::vec2 position);

    glm::vec2 _windowSize{1.0f, 1.0f};
    glm::vec2 _drawableSize{1.0f, 1.0f};
    Source _source = Source::None;
    SDL_FingerID _finger = 0;
    glm::vec2 _position{0.0f, 0.0f};
    int _presses = 0;
    int _releases = 0;
};

} // namespace Tarnwick::Engine
