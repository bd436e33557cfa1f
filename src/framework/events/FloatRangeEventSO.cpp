/*
 * Routes the payload-less dispatch into the typed one with `_range`; the base steps use qualified
 * calls, so it never recurses.
 */
#include "framework/events/FloatRangeEventSO.h"

namespace Tarnwick::Framework {

void FloatRangeEventSO::Dispatch()
{
    Dispatch(_range);
}

void FloatRangeEventSO::Register(Engine::TypeRegistry& registry)
{
    RegisterAs<FloatRangeEventSO>(registry, "FloatRangeEventSO").Field("_range", &FloatRangeEventSO::_range);
}

} // namespace Tarnwick::Framework
