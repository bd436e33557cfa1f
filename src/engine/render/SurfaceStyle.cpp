/*
 * Flattens a material into a plain style value for drawing. Of starts from the defaults of
 * SurfaceStyle and overrides just what the material defines, so absent properties need no special
 * handling.
 */
#include "engine/render/SurfaceStyle.h"

#include "engine/render/Material.h"

namespace Tarnwick::Engine {

namespace {
constexpr std::string_view litShader = "Lit";
constexpr std::string_view unlitShader = "Unlit";
constexpr std::string_view emissionName = "_EmissionColor";
constexpr std::string_view transparentName = "_Transparent";
} // namespace

bool SurfaceStyle::IsKnownShader(const Material& material)
{
    return material.GetShader() == litShader || material.GetShader() == unlitShader;
}

SurfaceStyle SurfaceStyle::Of(const Material* material)
{
    SurfaceStyle style;
    if (material == nullptr) {
        return style;
    }
    // Tests against "Unlit" rather than "Lit", so an unknown name such as "Foo" comes out lit.
    style.lit = material->GetShader() != unlitShader;
    if (const glm::vec4* color = material->Colors().Find(Material::baseColorName)) {
        style.color = *color;
    }
    if (const glm::vec4* emission = material->Colors().Find(emissionName)) {
        // Alpha acts as intensity: (1, 0.5, 0) with alpha 2 gives (2, 1, 0).
        style.emission = glm::vec3(*emission) * emission->a;
    }
    const float* transparent = material->Floats().Find(transparentName);
    // Must follow the colour lookup, as it reads the final alpha.
    style.transparent = style.color.a < 1.0f || (transparent != nullptr && *transparent > 0.5f);
    return style;
}

} // namespace Tarnwick::Engine
