/*
 * Replaces the stored asset reference by moving the new one in, and registers that setter beside
 * what RegisterAs provides.
 */
#include "framework/listeners/GenericDataComparer.h"

#include <utility>

namespace Tarnwick::Framework {

void GenericDataComparer::SetData(Engine::Ref<Engine::AssetObject> data)
{
    _comparableData = std::move(data);
}

void GenericDataComparer::Register(Engine::TypeRegistry& registry)
{
    RegisterAs<GenericDataComparer>(registry, "GenericDataComparer").Method("SetData", &GenericDataComparer::SetData);
}

} // namespace Tarnwick::Framework
