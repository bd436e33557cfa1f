/*
 * Keeps a whole number in the store as an integer, with Add and Increment changing it through the
 * inherited GetValue and SetValue.
 */
#include "framework/valuestate/IntValuePersistentStateSO.h"

namespace Tarnwick::Framework {

void IntValuePersistentStateSO::Increment()
{
    Add(1);
}

void IntValuePersistentStateSO::Add(int value)
{
    // GetValue loads the stored number on the first use in a run, so with 7 stored, Add(3) writes
    // 10. The sum must fit an int, as signed overflow is undefined.
    SetValue(GetValue() + value);
}

void IntValuePersistentStateSO::Serialize(const int& value)
{
    if (Engine::IKeyValueStore* store = StoreFor(GetName())) {
        store->SetInt(GetName(), value);
    }
}

int IntValuePersistentStateSO::Unserialize()
{
    Engine::IKeyValueStore* store = StoreFor(GetName());
    return store != nullptr ? store->GetInt(GetName(), _initialValue) : _initialValue;
}

void IntValuePersistentStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<IntValuePersistentStateSO, ValueStatePersistent<int>>("IntValuePersistentStateSO")
        .Field("_initialValue", &IntValuePersistentStateSO::_initialValue)
        .Method("Increment", &IntValuePersistentStateSO::Increment)
        .Method("Add", &IntValuePersistentStateSO::Add);
}

} // namespace Tarnwick::Framework
