/*
 * Registers the two amounts as fields; Difference is worked out from them on each call, so it is
 * not registered.
 */
#include "framework/progress/CurrencyOperation.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void CurrencyOperation::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<CurrencyOperation>("CurrencyOperation")
        .Field("current", &CurrencyOperation::current)
        .Field("old", &CurrencyOperation::old);
}

} // namespace Tarnwick::Framework
