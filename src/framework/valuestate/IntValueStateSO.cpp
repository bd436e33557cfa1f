/*
 * Changes an in-memory whole number by reading, adding and setting it again; Increment is Add with
 * 1.
 */
#include "framework/valuestate/IntValueStateSO.h"

namespace Tarnwick::Framework {

void IntValueStateSO::Increment()
{
    Add(1);
}

void IntValueStateSO::Add(int value)
{
    // A negative value subtracts, and the sum must stay within int's range.
    SetValue(GetValue() + value);
}

void IntValueStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<IntValueStateSO, ValueState<int>>("IntValueStateSO")
        .Method("Increment", &IntValueStateSO::Increment)
        .Method("Add", &IntValueStateSO::Add);
}

} // namespace Tarnwick::Framework
