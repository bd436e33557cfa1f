/*
 * Registers the light's two colours and its intensity with the reflection registry under the names
 * "color", "intensity" and "ambientColor", as a kind of Component.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

void DirectionalLight::Register(TypeRegistry& registry)
{
    registry.RegisterObject<DirectionalLight, Component>("DirectionalLight")
        .Field("color", &DirectionalLight::_color)
        .Field("intensity", &DirectionalLight::_intensity)
        .Field("ambientColor", &DirectionalLight::_ambientColor);
}

} // namespace Tarnwick::Engine
