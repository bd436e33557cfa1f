#pragma once

namespace Tarnwick::Engine {

// Registers the render types with the type registry: Material (an asset object), MeshRenderer and
// Camera (components). Component must be registered before (RegisterEngineTypes does that). Safe
// to call more than once.
void RegisterRenderTypes();

} // namespace Tarnwick::Engine
