/*
 * Chooses between a renderer's shared material and its private copy, which is created only when
 * someone asks to change it and takes precedence while it exists.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Engine {

void MeshRenderer::SetSharedMaterial(Ref<Material> material)
{
    _sharedMaterial = std::move(material);
    // Without this, GetRenderedMaterial would go on returning the old copy and hide the new
    // material.
    _material.reset();
}

Material& MeshRenderer::GetMaterial()
{
    if (_material == nullptr) {
        if (const Material* shared = _sharedMaterial.Get()) {
            _material = shared->Clone();
        } else {
            // The shared reference stays empty; only this renderer gets the default.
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

void MeshRenderer::Register(TypeRegistry& registry)
{
    registry.RegisterObject<MeshRenderer, Component>("MeshRenderer")
        .Field("mesh", &MeshRenderer::_mesh)
        .Field("sharedMaterial", &MeshRenderer::_sharedMaterial);
}

} // namespace Tarnwick::Engine
