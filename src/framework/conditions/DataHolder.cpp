/*
 * Makes the held asset reachable by name, as a field and as a method.
 */
#include "framework/conditions/DataHolder.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void DataHolder::Register(Engine::TypeRegistry& registry)
{
    // The lambda returns a Ref by value, while Data() itself returns a const reference.
    registry.RegisterObject<DataHolder, Engine::Component>("DataHolder")
        .Field("_dataObject", &DataHolder::_dataObject)
        .MethodFn<Engine::Ref<Engine::AssetObject>>("Data", [](DataHolder& self) { return self.Data(); });
}

} // namespace Tarnwick::Framework
