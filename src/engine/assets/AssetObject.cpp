/*
 * Registers AssetObject with the type registry as a kind of Object and exposes its name there
 * through a GetName method.
 */
#include "engine/assets/AssetObject.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

AssetObject::AssetObject() = default;
AssetObject::~AssetObject() = default;

void AssetObject::Register(TypeRegistry& registry)
{
    registry.RegisterObject<AssetObject, Object>("AssetObject")
        .MethodFn<std::string>("GetName", [](AssetObject& self) { return self.GetName(); });
}

} // namespace Tarnwick::Engine
