#include "engine/EngineTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tarnwick::Engine {

void RegisterEngineTypes()
{
    TypeRegistry& registry = TypeRegistry::Instance();
    SceneObject::Register(registry);
    registry.RegisterObject<Component, Object>("Component")
        .Method("SetEnabled", &Component::SetEnabled)
        .MethodFn<bool>("IsEnabled", [](Component& self) { return self.IsEnabled(); });
    Transform::Register(registry);
}

} // namespace Tarnwick::Engine
