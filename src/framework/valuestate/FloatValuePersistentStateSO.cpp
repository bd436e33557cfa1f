/*
 * Saves and loads a float in the store that StoreFor returns for the asset's name, with one
 * fallback for both a missing store and a missing key.
 */
#include "framework/valuestate/FloatValuePersistentStateSO.h"

namespace Tarnwick::Framework {

void FloatValuePersistentStateSO::Serialize(const float& value)
{
    if (Engine::IKeyValueStore* store = StoreFor(GetName())) {
        store->SetFloat(GetName(), value);
    }
}

float FloatValuePersistentStateSO::Unserialize()
{
    // Whole numbers up to 16777216 convert exactly; beyond that a float may round, as 16777217
    // does to 16777216.
    const float initial = static_cast<float>(_initialValue);
    Engine::IKeyValueStore* store = StoreFor(GetName());
    return store != nullptr ? store->GetFloat(GetName(), initial) : initial;
}

void FloatValuePersistentStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<FloatValuePersistentStateSO, ValueStatePersistent<float>>("FloatValuePersistentStateSO")
        .Field("_initialValue", &FloatValuePersistentStateSO::_initialValue);
}

} // namespace Tarnwick::Framework
