/*
 * Merges mouse and touch events into one pointer by letting a single source own it from press to
 * end. Press sets the owner and End clears it; the event methods check the owner first, so events
 * from another source leave the state alone. Transitions and wheel turns pile up until TakeSample
 * hands them over.
 */
#include "engine/input/PointerTracker.h"

namespace Tarnwick::Engine {

void PointerTracker::Press(Source source, glm::vec2 position)
{
    _source = source;
    _position = position;
    _transitions.Push(PointerTransition{PointerTransition::Kind::Press, position});
}

void PointerTracker::End(PointerTransition::Kind kind, glm::vec2 position)
{
    _source = Source::None;
    _position = position;
    _transitions.Push(PointerTransition{kind, position});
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
        End(PointerTransition::Kind::Release, position);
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
        // The id decides which later moves and lifts count: with finger 7 down, a lift of finger 9
        // changes nothing.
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
    if (IsHeldBy(finger)) {
        End(PointerTransition::Kind::Release, position);
    }
}

void PointerTracker::TouchCancel(std::int64_t finger, glm::vec2 position)
{
    if (IsHeldBy(finger)) {
        End(PointerTransition::Kind::Cancel, position);
    }
}

void PointerTracker::Cancel()
{
    if (_source != Source::None) {
        End(PointerTransition::Kind::Cancel, _position);
    }
}

PointerSample PointerTracker::TakeSample()
{
    PointerSample sample;
    sample.down = _source != Source::None;
    sample.position = _position;
    sample.transitions = _transitions;
    sample.wheel = _wheel;
    // Emptied only after the copy, so a transition or wheel turn reaches just one sample; the hold
    // and the position carry over.
    _transitions.Clear();
    _wheel = glm::vec2(0.0f, 0.0f);
    return sample;
}

} // namespace Tarnwick::Engine
