/*
 * Stores a text as it is, under the asset's `_key` rather than its name.
 */
#include "framework/valuestate/StringPersistentValueStateSO.h"

namespace Tarnwick::Framework {

void StringPersistentValueStateSO::Serialize(const std::string& value)
{
    if (Engine::IKeyValueStore* store = StoreFor(_key)) {
        store->SetString(_key, value);
    }
}

std::string StringPersistentValueStateSO::Unserialize()
{
    // Reading, writing and StoredKey must agree on `_key`, because Forget deletes the entry that
    // StoredKey names.
    Engine::IKeyValueStore* store = StoreFor(_key);
    return store != nullptr ? store->GetString(_key, "") : std::string();
}

void StringPersistentValueStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<StringPersistentValueStateSO, ValueStatePersistent<std::string>>("StringPersistentValueStateSO");
}

} // namespace Tarnwick::Framework
