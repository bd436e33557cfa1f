#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Tarnwick::Engine {

class Material;

// How a material's surfaces are drawn, read from its shader name and properties:
//   shader "Lit"   the directional light plus ambient shades the colour; "Unlit" (the default)
//                  shows the colour as it is;
//   "_BaseColor"   the colour; an alpha below 1, or the float "_Transparent" set to 1, draws the
//                  surface blended over what is behind it (projections, highlights);
//   "_EmissionColor" added on top, unlit, for glow.
// Surfaces that share a shader and transparency are drawn together in one batch, whatever their
// colours: the colours travel with the vertices.
struct SurfaceStyle {
    bool lit = false;
    bool transparent = false;
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};

    // Two surfaces with the same key can share a draw call.
    int BatchKey() const { return (lit ? 1 : 0) | (transparent ? 2 : 0); }

    // The style of a material (nullptr: an unlit white surface). An unknown shader name draws as
    // "Lit"; the caller warns about it (see IsKnownShader).
    static SurfaceStyle Of(const Material* material);
    static bool IsKnownShader(const Material& material);
};

} // namespace Tarnwick::Engine
