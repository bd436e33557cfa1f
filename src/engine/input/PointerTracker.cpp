/*
 * Lets one source at a time own the pointer and drops presses and releases from the others. Counts
 * build up between TakeSample calls, so a tap shorter than a frame is still reported.
 */
#include "engine/input/PointerTracker.h"

namespace Tarnwick::Engine {

void PointerTracker::Press(Source source, glm::vec2 position)
{
    _source = source;
    _position = position;
    ++_presses;
}

void PointerTracker::Release(glm::vec2 position)
{
    // The finger id is left as it was; IsHeldBy also checks the source, so the old id no longer
    // matches.
    _source = Source::None;
    _position = position;
    ++_releases;
}

void PointerTracker::MouseDown(glm::vec2 position)
{
    if (_source == Source::None) {
        Press(Source::Mouse, position);
    }
}

void PointerTracker::MouseUp(glm::vec2 position)
{
    if (_source == Source::Mouse) {
        Release(position);
    }
}

void PointerTracker::MouseMove(glm::vec2 position)
{
    if (_source != Source::Finger) {
        _position = position;
    }
}

void PointerTracker::TouchDown(std::int64_t finger, glm::vec2 position)
{
    if (_source == Source::None) {
        _finger = finger;
        Press(Source::Finger, position);
    }
}

void PointerTracker::TouchMove(std::int64_t finger, glm::vec2 position)
{
    if (IsHeldBy(finger)) {
        _position = position;
    }
}

void PointerTracker::TouchUp(std::int64_t finger, glm::vec2 position)
{
    // If finger 7 holds the pointer, finger 8 lifting changes nothing.
    if (IsHeldBy(finger)) {
        Release(position);
    }
}

PointerSample PointerTracker::TakeSample()
{
    PointerSample sample;
    sample.down = _source != Source::None;
    sample.position = _position;
    sample.presses = _presses;
    sample.releases = _releases;
    // Only the counts restart; source and position carry into the next sample.
    _presses = 0;
    _releases = 0;
    return sample;
}

} // namespace Tarnwick::Engine
