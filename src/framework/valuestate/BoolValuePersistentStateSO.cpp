/*
 * Saves and loads a bool as an integer in the key-value store that StoreFor returns for the
 * asset's name; without a store nothing is written.
 */
#include "framework/valuestate/BoolValuePersistentStateSO.h"

namespace Tarnwick::Framework {

void BoolValuePersistentStateSO::Serialize(const bool& value)
{
    if (Engine::IKeyValueStore* store = StoreFor(GetName())) {
        store->SetInt(GetName(), value ? 1 : 0);
    }
}

bool BoolValuePersistentStateSO::Unserialize()
{
    Engine::IKeyValueStore* store = StoreFor(GetName());
    if (store == nullptr) {
        return _initialValue;
    }
    // The default goes through the same comparison as a stored number: a missing key with
    // _initialValue true gives 1 == 1, so true, while a stored 2 gives false.
    return store->GetInt(GetName(), _initialValue ? 1 : 0) == 1;
}

void BoolValuePersistentStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<BoolValuePersistentStateSO, ValueStatePersistent<bool>>("BoolValuePersistentStateSO")
        .Field("_initialValue", &BoolValuePersistentStateSO::_initialValue);
}

} // namespace Tarnwick::Framework
