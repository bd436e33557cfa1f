#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace Tarnwick::Engine {

class Mesh;
class TypeRegistry;

// Draws a built-in mesh ("Cube", "Quad" and friends; empty draws nothing) of its scene object
// with a material.
//
// `sharedMaterial` is the material asset, possibly used by many renderers. GetMaterial gives the
// renderer its own copy of it, made on first access, so changing that copy changes only this
// renderer. From then on the renderer draws with its copy, until a new shared material is set.
// The copy is run-time state, not content: a clone of the renderer (Instantiate) starts again
// from the shared material.
class MeshRenderer final : public Component {
public:
    const std::string& GetMesh() const { return _mesh; }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }

    const Ref<Material>& GetSharedMaterial() const { return _sharedMaterial; }
    // Also drops the renderer's own copy: it draws with the new material as it is.
    void SetSharedMaterial(Ref<Material> material);

    // The renderer's own material, copied from the shared one on first access (a new default
    // material when there is no shared one).
    Material& GetMaterial();
    bool HasOwnMaterial() const { return _material != nullptr; }

    // What the renderer draws with: its own copy when it has one, otherwise the shared
    // material (nullptr when there is none).
    const Material* GetRenderedMaterial() const;

    // The built-in mesh it names (nullptr when there is none), looked up again only when the
    // name changes.
    const Mesh* GetBuiltInMesh() const;

    static void Register(TypeRegistry& registry);

protected:
    // Enabled renderers are listed in their scene, where the render list finds them.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _mesh;
    mutable std::string _foundMeshName;
    mutable const Mesh* _foundMesh = nullptr;
    Ref<Material> _sharedMaterial;
    std::shared_ptr<Material> _material;
};

} // namespace Tarnwick::Engine
