#include "engine/sdl/SdlPointerInput.h"

#include <glm/common.hpp>

namespace Tarnwick::Engine {

void SdlPointerInput::SetSurface(glm::ivec2 windowSize, glm::ivec2 drawableSize)
{
    // Both sizes are kept at 1 or more, so a zero-sized window cannot make FromWindow divide by
    // zero.
    _windowSize = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    _drawableSize = glm::max(glm::vec2(drawableSize), glm::vec2(1.0f));
}

glm::vec2 SdlPointerInput::FromWindow(float x, float y) const
{
    // SDL counts points from the top left; the pointer is in pixels from the bottom left, at the
    // centre of the point.
    const glm::vec2 scale = _drawableSize / _windowSize;
    // With a 540x960 window on 1080x1920 pixels, the top left point (0, 0) becomes (1, 1919).
    return glm::vec2((x + 0.5f) * scale.x, (_windowSize.y - y - 0.5f) * scale.y);
}

glm::vec2 SdlPointerInput::FromTouch(float x, float y) const
{
    // Touch positions are fractions of the window.
    return glm::vec2(x * _drawableSize.x, (1.0f - y) * _drawableSize.y);
}

bool SdlPointerInput::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        const glm::vec2 position = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
        if (event.type == SDL_MOUSEBUTTONDOWN) {
            _tracker.MouseDown(position);
        } else {
            _tracker.MouseUp(position);
        }
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        _tracker.MouseMove(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        return true;
    case SDL_MOUSEWHEEL:
        return HandleWheel(event.wheel);
    case SDL_FINGERDOWN:
        _tracker.TouchDown(event.tfinger.fingerId, FromTouch(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        _tracker.TouchMove(event.tfinger.fingerId, FromTouch(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERUP:
        _tracker.TouchUp(event.tfinger.fingerId, FromTouch(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_WINDOWEVENT:
        return HandleWindow(event.window.event);
    case SDL_APP_WILLENTERBACKGROUND:
        _tracker.Cancel();
        return true;
    default:
        return false;
    }
}

bool SdlPointerInput::HandleWheel(const SDL_MouseWheelEvent& wheel)
{
    if (wheel.which == SDL_TOUCH_MOUSEID) {
        return false;
    }
    // SDL counts notches (fractions of one from a trackpad), y up and x right, as the pointer's
    // wheel does. A device set to natural scrolling reports them flipped, which is kept: the
    // content then moves as the player's system moves it everywhere, as in a browser.
    _tracker.Wheel(glm::vec2(wheel.preciseX, wheel.preciseY));
    return true;
}

bool SdlPointerInput::HandleWindow(Uint8 windowEvent)
{
    switch (windowEvent) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        // The player can no longer be touching the game: a drag in progress is put back.
        _tracker.Cancel();
        return true;
    default:
        return false;
    }
}

PointerSample SdlPointerInput::TakeSample()
{
    return _tracker.TakeSample();
}

} // namespace Tarnwick::Engine
