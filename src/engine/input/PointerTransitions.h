#pragma once

#include "engine/input/PointerTransition.h"

#include <array>
#include <cstddef>

namespace Tarnwick::Engine {

// A short first-in first-out list of pointer transitions in the order they happened, in fixed
// storage so that handing input over allocates nothing. Presses alternate with releases and
// cancels; when the list is full, a new transition that undoes the newest one takes that one
// out instead (a press then a release between two frames cancel out, a release then a new press
// join into one held touch), so what is kept still ends in the platform's current state.
class PointerTransitions {
public:
    static constexpr std::size_t Capacity = 16;

    void Push(PointerTransition transition);
    // The oldest transition, taken out; the list must not be empty.
    PointerTransition PopFront();
    void Clear() { _count = 0; }

    bool IsEmpty() const { return _count == 0; }
    std::size_t Count() const { return _count; }
    const PointerTransition& operator[](std::size_t index) const { return _items[(_first + index) % Capacity]; }
    // How many of the kept transitions are of `kind`.
    int CountOf(PointerTransition::Kind kind) const;

private:
    std::array<PointerTransition, Capacity> _items{};
    std::size_t _first = 0;
    std::size_t _count = 0;
};

} // namespace Tarnwick::Engine
