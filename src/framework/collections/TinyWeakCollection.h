#pragma once

#include "framework/collections/ElementKinds.h"
#include "framework/collections/TinyInlineCollection.h"

namespace Tarnwick::Framework {

// Up to 8 object references (pointers or smart references; nothing about them is weak), all in
// inline slots; of its nine declared slots the last is never written.
template <ObjectReference T>
class TinyWeakCollection : public TinyInlineCollection<T, 8, TinyWeakCollection<T>> {
public:
    static constexpr const char* TypeName = "TinyWeakCollection";
};

} // namespace Tarnwick::Framework
