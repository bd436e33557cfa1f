#pragma once

namespace Tarnwick::Engine {

// Registers the render types with the type registry: Material and Sprite (asset objects),
// MeshRenderer, Camera, DirectionalLight, ParticleBurst and the visual components MaterialSwitch,
// VisibilitySwitch and ScaleEffect, and the UI types (RegisterUiTypes).
// Component must be registered before (RegisterEngineTypes does that). Safe to call more than once.
void RegisterRenderTypes();

} // namespace Tarnwick::Engine
