#include "game/board/ColorPrototypeSO.h"

#include "engine/reflection/TypeRegistry.h"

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

void ColorPrototypeSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<ColorPrototypeSO, Engine::AssetObject>("ColorPrototypeSO")
        .Field("_material", &ColorPrototypeSO::_material)
        .Field("_color", &ColorPrototypeSO::_color)
        .OnEdit([](ColorPrototypeSO& self) { self.RefreshColor(); });
}

} // namespace Tarnwick::Game
