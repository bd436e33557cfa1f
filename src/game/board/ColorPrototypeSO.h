#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <glm/vec4.hpp>

#include <string>
#include <utility>

namespace Tarnwick::Engine {
class MeshRenderer;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

// One block colour: the material blocks of this colour are drawn with and its display colour.
// Colours compare by asset identity: two blocks have the same colour exactly when they refer to
// the same ColorPrototypeSO.
//
// A colour may also carry a symbol, so that colour is never the only cue: `_symbolMesh` names a
// built-in flat symbol mesh ("SymbolRing" and friends) and `_symbolMaterial` the material it is
// drawn with (chosen per colour, so that the symbol stands out on it). Blocks and spot
// projections show it on their symbol renderer. Both are optional.
class ColorPrototypeSO final : public Engine::AssetObject {
public:
    const glm::vec4& GetColor() const { return _color; }
    const Engine::Ref<Engine::Material>& GetMaterial() const { return _material; }
    // Stores the material and takes its "_BaseColor" as the display colour; a none material
    // leaves the colour as it was.
    void SetMaterial(Engine::Ref<Engine::Material> material);

    // The editor's refresh: with a material set, the display colour follows its "_BaseColor".
    void RefreshColor();

    // The built-in mesh of the colour's symbol; empty for a colour without one.
    const std::string& GetSymbolMesh() const { return _symbolMesh; }
    void SetSymbolMesh(std::string mesh) { _symbolMesh = std::move(mesh); }
    const Engine::Ref<Engine::Material>& GetSymbolMaterial() const { return _symbolMaterial; }
    void SetSymbolMaterial(Engine::Ref<Engine::Material> material) { _symbolMaterial = std::move(material); }
    // The renderer draws the colour's symbol: its mesh (none drawn for a colour without a symbol)
    // and, when the colour names one, its material.
    void ShowSymbolOn(Engine::MeshRenderer& renderer) const;

    static void Register(Engine::TypeRegistry& registry);

protected:
    // A symbol mesh that is not a built-in one is reported as an error naming the colour; its
    // blocks then show no symbol.
    void OnLoaded() override;

private:
    Engine::Ref<Engine::Material> _material;
    glm::vec4 _color{1.0f};
    std::string _symbolMesh;
    Engine::Ref<Engine::Material> _symbolMaterial;
};

} // namespace Tarnwick::Game
