/*
 * Keeps a display colour in step with its material and puts the colour's symbol on a renderer.
 * SetMaterial and an edit in the editor both run RefreshColor, so the colour is a copy taken at
 * those moments.
 */
#include "game/board/ColorPrototypeSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMeshes.h"

#include <utility>

namespace Tarnwick::Game {

void ColorPrototypeSO::SetMaterial(Engine::Ref<Engine::Material> material)
{
    _material = std::move(material);
    RefreshColor();
}

void ColorPrototypeSO::RefreshColor()
{
    if (const Engine::Material* material = _material.Get()) {
        _color = material->GetColor(Engine::Material::baseColorName);
    }
}

void ColorPrototypeSO::ShowSymbolOn(Engine::MeshRenderer& renderer) const
{
    // Set even when empty, so that a renderer reused for a colour without a symbol drops the
    // former mesh. Its material may then stay as it was.
    renderer.SetMesh(_symbolMesh);
    if (!_symbolMaterial.IsNone()) {
        renderer.SetSharedMaterial(_symbolMaterial);
    }
}

void ColorPrototypeSO::OnLoaded()
{
    // An empty name is a valid "no symbol", so only a non-empty unknown name is logged, and
    // loading goes on.
    if (!_symbolMesh.empty() && Engine::PrimitiveMeshes::Find(_symbolMesh) == nullptr) {
        Engine::DebugLog::LogError("colour \"" + GetAssetPath() + "\": _symbolMesh \"" + _symbolMesh +
                                   "\" is not a built-in mesh; its blocks show no symbol");
    }
}

void ColorPrototypeSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<ColorPrototypeSO, Engine::AssetObject>("ColorPrototypeSO")
        .Field("_material", &ColorPrototypeSO::_material)
        .Field("_color", &ColorPrototypeSO::_color)
        .Field("_symbolMesh", &ColorPrototypeSO::_symbolMesh)
        .Field("_symbolMaterial", &ColorPrototypeSO::_symbolMaterial)
        .OnEdit([](ColorPrototypeSO& self) { self.RefreshColor(); });
}

} // namespace Tarnwick::Game
