#pragma once

#include "framework/collections/ElementKinds.h"
#include "framework/collections/TinyInlineCollection.h"

namespace Tarnwick::Framework {

// Up to 9 value records, all in inline slots.
template <ValueRecord T>
class TinyStackCollection : public TinyInlineCollection<T, 9, TinyStackCollection<T>> {
public:
    static constexpr const char* TypeName = "TinyStackCollection";
};

} // namespace Tarnwick::Framework
