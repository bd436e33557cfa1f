/*
 * Turns the platform's pointer samples into per-frame state by queueing transitions and showing
 * one a frame, and keeps the program-wide primary pointer.
 */
#include "engine/input/Pointer.h"

namespace Tarnwick::Engine {

namespace {
// Not owned: whoever sets it must replace or clear it before that pointer is destroyed.
Pointer* g_primary = nullptr;
} // namespace

void Pointer::Sample(const PointerSample& sample)
{
    for (std::size_t index = 0; index < sample.transitions.Count(); ++index) {
        _pending.Push(sample.transitions[index]);
    }
    _pressedThisFrame = false;
    _releasedThisFrame = false;
    _cancelledThisFrame = false;
    _wheel = sample.wheel;
    if (!_pending.IsEmpty()) {
        Show(_pending.PopFront());
        // When a tap's press and release arrive together, this frame shows the press and returns
        // still down, because the sample's own state is already up; the next frame takes the
        // release.
        if (!_pending.IsEmpty()) {
            return;
        }
    }
    // Nothing more waits: the backend's state now is the pointer's.
    _down = sample.down;
    _position = sample.position;
}

void Pointer::Show(const PointerTransition& transition)
{
    _position = transition.position;
    switch (transition.kind) {
    case PointerTransition::Kind::Press:
        _pressedThisFrame = true;
        _down = true;
        break;
    case PointerTransition::Kind::Release:
        _releasedThisFrame = true;
        _down = false;
        break;
    case PointerTransition::Kind::Cancel:
        _cancelledThisFrame = true;
        _down = false;
        break;
    }
}

void Pointer::Reset()
{
    *this = Pointer();
}

Pointer& Pointer::Primary()
{
    static Pointer still;
    return g_primary != nullptr ? *g_primary : still;
}

Pointer* Pointer::SetPrimary(Pointer* pointer)
{
    Pointer* previous = g_primary;
    g_primary = pointer;
    return previous;
}

} // namespace Tarnwick::Engine
