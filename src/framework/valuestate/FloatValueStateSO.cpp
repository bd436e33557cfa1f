/*
 * Registers FloatValueStateSO on top of ValueState<float>, with no fields of its own.
 */
#include "framework/valuestate/FloatValueStateSO.h"

namespace Tarnwick::Framework {

void FloatValueStateSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<FloatValueStateSO, ValueState<float>>("FloatValueStateSO");
}

} // namespace Tarnwick::Framework
