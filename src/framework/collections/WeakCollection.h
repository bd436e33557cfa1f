#pragma once

#include "framework/collections/ElementKinds.h"
#include "framework/collections/InlineCollection.h"

namespace Tarnwick::Framework {

// Up to 32 object references (pointers or smart references; nothing about them is weak):
// 16 in inline slots, 16 more in one overflow array.
template <ObjectReference T>
class WeakCollection : public InlineCollection<T, WeakCollection<T>> {
public:
    static constexpr const char* TypeName = "WeakCollection";
};

} // namespace Tarnwick::Framework
