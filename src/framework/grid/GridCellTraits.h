#pragma once

#include "engine/core/Ref.h"
#include "framework/grid/GridPosition.h"

namespace Tarnwick::Framework {

// How a grid of T keeps one cell. By default a cell holds a reference, Engine::Ref<T>, and is
// empty when that reference reads as none: never set, cleared, or pointing at an engine object
// that has been destroyed (a board item whose scene object is gone counts as empty). Value
// records opt in to being held by value by specialising this template; such a cell always has
// content and its empty value is the all-zero record.
template <class T>
struct GridCellTraits {
    using Value = Engine::Ref<T>;

    static bool HasContent(const Value& value) { return !value.IsNone(); }
};

template <>
struct GridCellTraits<GridPosition> {
    using Value = GridPosition;

    static bool HasContent(const Value&) { return true; }
};

// What one cell of a grid of T holds.
template <class T>
using GridValue = typename GridCellTraits<T>::Value;

} // namespace Tarnwick::Framework
