#pragma once

#include "engine/util/Random.h"
#include "framework/collections/StackCollection.h"

#include <cstdint>
#include <stdexcept>

namespace Tarnwick::Framework {

class StackCollectionExtension {
public:
    // StackCollection::GetByRef.
    template <class T>
    static T& GetRef(StackCollection<T>& collection, std::int32_t index)
    {
        return StackCollection<T>::GetByRef(collection, index);
    }

    // The slot of an item picked by the engine random source over [0, Count). Throws
    // std::out_of_range when the collection is empty.
    template <class T>
    static T& GetRandom(StackCollection<T>& collection)
    {
        if (collection.Count() == 0) {
            throw std::out_of_range("StackCollectionExtension::GetRandom: the collection is empty");
        }
        return GetRef(collection, Engine::Random::Range(0, collection.Count()));
    }
};

} // namespace Tarnwick::Framework
