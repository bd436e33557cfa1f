/*
 * Finds the data asset for a component by way of a DataHolder from its scene object's parent
 * lookup, then accepts it only if its type matches. Each step reports success as a bool and leaves
 * the output reference empty on failure.
 */
#include "framework/conditions/ComponentExtensions.h"

#include "engine/scene/SceneObject.h"
#include "framework/conditions/DataHolder.h"

namespace Tarnwick::Framework {

bool ComponentExtensions::TryGetDataHolder(const Engine::Component& component, Engine::Ref<DataHolder>& holder)
{
    holder = Engine::Ref<DataHolder>(component.GetSceneObject().GetComponentInParent<DataHolder>());
    return !holder.IsNone();
}

bool ComponentExtensions::TryGetData(const DataHolder& holder, std::type_index type,
                                     Engine::Ref<Engine::AssetObject>& data)
{
    data = holder.Data();
    if (data.IsNone()) {
        return false;
    }
    const Engine::AssetObject& object = *data;
    // Typeid on a reference gives the object's dynamic type, and the match is exact: an asset of a
    // class derived from `type` is refused.
    if (std::type_index(typeid(object)) != type) {
        data.Reset();
        return false;
    }
    return true;
}

bool ComponentExtensions::TryGetDataFromDataHolder(const Engine::Component& component, std::type_index type,
                                                   Engine::Ref<Engine::AssetObject>& data)
{
    Engine::Ref<DataHolder> holder;
    if (!TryGetDataHolder(component, holder)) {
        // Without a holder TryGetData never runs, so a reference left from an earlier call is
        // cleared here.
        data.Reset();
        return false;
    }
    return TryGetData(*holder, type, data);
}

} // namespace Tarnwick::Framework
