/*
 * Passes the one shared type registry to the Register functions of the render types, then adds the
 * UI types through RegisterUiTypes, which is given no registry. The ease enum and the vibration
 * type, which belong to other engine folders, are registered here as well.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFit.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/DrawAboveUi.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MaterialSwitch.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ScaleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/VisibilitySwitch.h"
#include "engine/platform/Vibration.h"
#include "engine/ui/UiTypes.h"

namespace Tarnwick::Engine {

void RegisterRenderTypes()
{
    TypeRegistry& registry = TypeRegistry::Instance();
    Material::Register(registry);
    MeshRenderer::Register(registry);
    Camera::Register(registry);
    CameraFit::Register(registry);
    DirectionalLight::Register(registry);
    Sprite::Register(registry);
    ParticleBurst::Register(registry);
    MaterialSwitch::Register(registry);
    VisibilitySwitch::Register(registry);
    DrawAboveUi::Register(registry);
    // Registered ahead of ScaleEffect, which holds an Ease, so the enum is already known when that
    // type is described.
    RegisterEaseEnum(registry); // the ease a scale effect reads
    ScaleEffect::Register(registry);
    Vibration::Register(registry); // feedback for content to call, like the scale effects
    RegisterUiTypes();
}

} // namespace Tarnwick::Engine
