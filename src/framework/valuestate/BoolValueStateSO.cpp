/*
 * Registers BoolValueStateSO on top of ValueState<bool>, with no fields of its own.
 */
#include "framework/valuestate/BoolValueStateSO.h"

namespace Tarnwick::Framework {

void BoolValueStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<BoolValueStateSO, ValueState<bool>>("BoolValueStateSO");
}

} // namespace Tarnwick::Framework
