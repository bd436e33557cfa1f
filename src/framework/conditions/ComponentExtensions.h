#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Tarnwick::Framework {

class DataHolder;

// Finds the data a DataHolder holds from any component on its scene object or below it. Each
// Try-operation clears its out value when it fails.
class ComponentExtensions {
public:
    // The first DataHolder on the component's own scene object, else on the nearest ancestor that
    // has one.
    static bool TryGetDataHolder(const Engine::Component& component, Engine::Ref<DataHolder>& holder);
    // The holder's data object, when its exact run-time type is `type` (a derived class does not
    // count).
    static bool TryGetData(const DataHolder& holder, std::type_index type, Engine::Ref<Engine::AssetObject>& data);
    // The two above, chained.
    static bool TryGetDataFromDataHolder(const Engine::Component& component, std::type_index type,
                                         Engine::Ref<Engine::AssetObject>& data);

    template <class T>
    static bool TryGetDataFromDataHolder(const Engine::Component& component, Engine::Ref<T>& data)
    {
        static_assert(std::is_base_of_v<Engine::AssetObject, T>, "a data holder holds asset objects");
        Engine::Ref<Engine::AssetObject> found;
        if (!TryGetDataFromDataHolder(component, typeid(T), found)) {
            data.Reset();
            return false;
        }
        data = Engine::Ref<T>(static_cast<T*>(found.Get()));
        return true;
    }
};

} // namespace Tarnwick::Framework
