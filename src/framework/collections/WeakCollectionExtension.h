/*
 * Forwards an indexed access to WeakCollection's own static GetByRef and returns its reference
 * unchanged, with no index check here.
 */
#pragma once

#include "framework/collections/WeakCollection.h"

#include <cstdint>

namespace Tarnwick::Framework {

class WeakCollectionExtension {
public:
    template <class T>
    static T& GetByRef(WeakCollection<T>& collection, std::int32_t index)
    {
        return WeakCollection<T>::GetByRef(collection, index);
    }
};

} // namespace Tarnwick::Framework
