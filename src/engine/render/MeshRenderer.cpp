/*
 * Chooses what a renderer draws with: its own material copy or the shared one, and a mesh looked
 * up by name and then remembered.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/scene/Scene.h"

namespace Tarnwick::Engine {

void MeshRenderer::SetSharedMaterial(Ref<Material> material)
{
    // A reference taken from GetMaterial must not be kept across this call, because the copy
    // behind it is released.
    _sharedMaterial = std::move(material);
    _material.reset();
}

Material& MeshRenderer::GetMaterial()
{
    if (_material == nullptr) {
        if (const Material* shared = _sharedMaterial.Get()) {
            // The copy is taken once, so later edits to the shared material no longer reach this
            // renderer.
            _material = shared->Clone();
        } else {
            _material = std::make_shared<Material>();
            _material->SetName("Default (Instance)");
        }
    }
    return *_material;
}

const Material* MeshRenderer::GetRenderedMaterial() const
{
    return _material != nullptr ? _material.get() : _sharedMaterial.Get();
}

const Mesh* MeshRenderer::GetBuiltInMesh() const
{
    // Both names start empty, so a renderer without a mesh name returns the initial nullptr
    // without a lookup.
    if (_mesh != _foundMeshName) {
        _foundMesh = PrimitiveMeshes::Find(_mesh);
        _foundMeshName = _mesh;
    }
    return _foundMesh;
}

void MeshRenderer::OnEnable()
{
    GetScene()->ListEnabled(*this);
}

void MeshRenderer::OnDisable()
{
    GetScene()->UnlistEnabled(*this);
}

void MeshRenderer::Register(TypeRegistry& registry)
{
    registry.RegisterObject<MeshRenderer, Component>("MeshRenderer")
        .Field("mesh", &MeshRenderer::_mesh)
        .Field("sharedMaterial", &MeshRenderer::_sharedMaterial);
}

} // namespace Tarnwick::Engine
