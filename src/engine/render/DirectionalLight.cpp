/*
 * Puts the light on its scene's list of enabled components when it is enabled and takes it off
 * when it is disabled, and registers its colours and intensity as named fields.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::Engine {

void DirectionalLight::OnEnable()
{
    GetScene()->ListEnabled(*this);
}

void DirectionalLight::OnDisable()
{
    GetScene()->UnlistEnabled(*this);
}

void DirectionalLight::Register(TypeRegistry& registry)
{
    registry.RegisterObject<DirectionalLight, Component>("DirectionalLight")
        .Field("color", &DirectionalLight::_color)
        .Field("intensity", &DirectionalLight::_intensity)
        .Field("ambientColor", &DirectionalLight::_ambientColor);
}

} // namespace Tarnwick::Engine
