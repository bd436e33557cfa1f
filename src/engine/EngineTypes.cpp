/*
 * Fills the shared type registry by letting each engine type or group of types register itself in
 * turn. The function keeps no flag of its own, so a second call runs every registration again.
 */
#include "engine/EngineTypes.h"

#include "engine/assets/AssetObject.h"
#include "engine/audio/AudioTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"

namespace Tarnwick::Engine {

void RegisterEngineTypes()
{
    TypeRegistry& registry = TypeRegistry::Instance();
    SceneObject::Register(registry);
    Component::Register(registry);
    AssetObject::Register(registry);
    RegisterAudioTypes();
    Transform::Register(registry);
    RegisterRenderTypes();
    RegisterEaseEnum(registry);
}

} // namespace Tarnwick::Engine
