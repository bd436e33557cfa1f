#include "engine/render/RenderTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiTypes.h"

namespace Tarnwick::Engine {

void RegisterRenderTypes()
{
    TypeRegistry& registry = TypeRegistry::Instance();
    Material::Register(registry);
    MeshRenderer::Register(registry);
    Camera::Register(registry);
    DirectionalLight::Register(registry);
    Sprite::Register(registry);
    RegisterUiTypes();
}

} // namespace Tarnwick::Engine
