#include "engine/sdl/SdlPointerInput.h"

#include <glm/common.hpp>

namespace Tarnwick::Engine {

void SdlPointerInput::SetSurface(glm::ivec2 windowSize, glm::ivec2 drawableSize)
{
    _windowSize = glm::max(glm::vec2(windowSize), glm::vec2(1.0f));
    _drawableSize = glm::max(glm::vec2(drawableSize), glm::vec2(1.0f));
}

glm::vec2 SdlPointerInput::FromWindow(float x, float y) const
{
    // SDL counts points from the top left; the pointer is in pixels from the bottom left, at the
    // centre of the point.
    const glm::vec2 scale = _drawableSize / _windowSize;
    return glm::vec2((x + 0.5f) * scale.x, (_windowSize.y - y - 0.5f) * scale.y);
}

glm::vec2 SdlPointerInput::FromTouch(float x, float y) const
{
    // Touch positions are fractions of the window.
    return glm::vec2(x * _drawableSize.x, (1.0f - y) * _drawableSize.y);
}

void SdlPointerInput::Press(Source source, glm::vec2 position)
{
    _source = source;
    _position = position;
    ++_presses;
}

void SdlPointerInput::Release(glm::vec2 position)
{
    _source = Source::None;
    _position = position;
    ++_releases;
}

bool SdlPointerInput::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        if (_source == Source::None) {
            Press(Source::Mouse, FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
            return false;
        }
        if (_source == Source::Mouse) {
            Release(FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            return false;
        }
        // Hovering moves the pointer too, as long as no finger holds it.
        if (_source != Source::Finger) {
            _position = FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        }
        return true;
    case SDL_FINGERDOWN:
        if (_source == Source::None) {
            _finger = event.tfinger.fingerId;
            Press(Source::Finger, FromTouch(event.tfinger.x, event.tfinger.y));
        }
        return true;
    case SDL_FINGERMOTION:
        if (_source == Source::Finger && event.tfinger.fingerId == _finger) {
            _position = FromTouch(event.tfinger.x, event.tfinger.y);
        }
        return true;
    case SDL_FINGERUP:
        if (_source == Source::Finger && event.tfinger.fingerId == _finger) {
            Release(FromTouch(event.tfinger.x, event.tfinger.y));
        }
        return true;
    default:
        return false;
    }
}

PointerSample SdlPointerInput::TakeSample()
{
    PointerSample sample;
    sample.down = _source != Source::None;
    sample.position = _position;
    sample.presses = _presses;
    sample.releases = _releases;
    _presses = 0;
    _releases = 0;
    return sample;
}

} // namespace Tarnwick::Engine
