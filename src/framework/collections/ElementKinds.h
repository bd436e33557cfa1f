#pragma once

#include <type_traits>

namespace Tarnwick::Framework {

// The element kinds of the inline collections.

// An object reference: a raw pointer or a smart reference (std::shared_ptr, the engine's Ref) that
// starts out empty, can be tested for presence and compared with nullptr.
template <class T>
concept ObjectReference = std::is_default_constructible_v<T> && std::is_copy_assignable_v<T>
    && (std::is_pointer_v<T> || requires(const T& reference) {
           reference.operator->();
           static_cast<bool>(reference);
           reference == nullptr;
       });

// A value record: a default-constructible, copyable value that is not an object reference.
template <class T>
concept ValueRecord = std::is_default_constructible_v<T> && std::is_copy_assignable_v<T> && !ObjectReference<T>;

} // namespace Tarnwick::Framework
