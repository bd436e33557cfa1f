/*
 * Names the concrete record and leaves its two channel fields to the inherited RegisterAs.
 */
#include "framework/requests/StringEventChanel.h"

namespace Tarnwick::Framework {

void StringEventChanel::Register(Engine::TypeRegistry& registry)
{
    RegisterAs<StringEventChanel>(registry, "StringEventChanel");
}

} // namespace Tarnwick::Framework
