#include "engine/input/PointerTransitions.h"

namespace Tarnwick::Engine {

namespace {
bool EndsATouch(PointerTransition::Kind kind)
{
    return kind != PointerTransition::Kind::Press;
}
} // namespace

void PointerTransitions::Push(PointerTransition transition)
{
    if (_count < Capacity) {
        _items[(_first + _count) % Capacity] = transition;
        ++_count;
        return;
    }
    const PointerTransition& newest = (*this)[_count - 1];
    if (EndsATouch(newest.kind) != EndsATouch(transition.kind)) {
        --_count;
    }
    // Two of a kind in a row (a script may press twice): the newer one is dropped.
}

PointerTransition PointerTransitions::PopFront()
{
    const PointerTransition front = _items[_first];
    _first = (_first + 1) % Capacity;
    --_count;
    return front;
}

int PointerTransitions::CountOf(PointerTransition::Kind kind) const
{
    int count = 0;
    for (std::size_t index = 0; index < _count; ++index) {
        count += (*this)[index].kind == kind ? 1 : 0;
    }
    return count;
}

} // namespace Tarnwick::Engine
