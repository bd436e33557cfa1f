#pragma once

#include "framework/collections/ElementKinds.h"
#include "framework/collections/InlineCollection.h"

namespace Tarnwick::Framework {

// Up to 32 value records: 16 in inline slots, 16 more in one overflow array.
template <ValueRecord T>
class StackCollection : public InlineCollection<T, StackCollection<T>> {
public:
    static constexpr const char* TypeName = "StackCollection";
};

} // namespace Tarnwick::Framework
