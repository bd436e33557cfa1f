/*
 * Copies each frame's sample into flags that readers query, and keeps the global link to the
 * primary pointer.
 */
#include "engine/input/Pointer.h"

namespace Tarnwick::Engine {

namespace {
Pointer* g_primary = nullptr;
} // namespace

void Pointer::Sample(const PointerSample& sample)
{
    _pressedThisFrame = sample.presses > 0;
    _releasedThisFrame = sample.releases > 0;
    _down = sample.down;
    _position = sample.position;
}

void Pointer::Reset()
{
    *this = Pointer();
}

Pointer& Pointer::Primary()
{
    // One shared fallback, so callers get a valid reference without an application.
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
