#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace Tarnwick::Engine {
class Mesh;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Framework {

// Combines the meshes of the MeshRenderers on its scene object and below into one mesh, in the
// combiner's own space, so that a group of static parts can be drawn or measured as one. It does
// nothing until Combine is called (by code or scene wiring).
class MeshCombiner final : public Engine::Component {
public:
    // Builds the combined mesh from every enabled renderer that is active in the hierarchy and
    // names a built-in mesh, replacing the previous result, and returns it. Renderers that name
    // no mesh or one that does not exist (reported as a warning), and ones scaled flat to zero,
    // are left out. Mirroring transforms keep the triangles facing outwards. When the parts hold
    // more vertices than one mesh's 16-bit indices reach, the error is logged and the result is
    // none.
    const Engine::Mesh* Combine();

    // The result of the last Combine, or nullptr.
    const Engine::Mesh* GetCombinedMesh() const { return _combined.get(); }

    // Registers "MeshCombiner" with the method "Combine" for scene wiring.
    static void Register(Engine::TypeRegistry& registry);

private:
    std::shared_ptr<Engine::Mesh> _combined;
};

} // namespace Tarnwick::Framework
