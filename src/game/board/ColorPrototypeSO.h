#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"

#include <glm/vec4.hpp>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One block colour: the material blocks of this colour are drawn with and its display colour.
// Colours compare by asset identity: two blocks have the same colour exactly when they refer to
// the same ColorPrototypeSO.
class ColorPrototypeSO final : public Engine::AssetObject {
public:
    const glm::vec4& GetColor() const { return _color; }
    const Engine::Ref<Engine::Material>& GetMaterial() const { return _material; }
    // Stores the material and takes its "_BaseColor" as the display colour; a none material
    // leaves the colour as it was.
    void SetMaterial(Engine::Ref<Engine::Material> material);

    // The editor's refresh: with a material set, the display colour follows its "_BaseColor".
    void RefreshColor();

    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::Material> _material;
    glm::vec4 _color{1.0f};
};

} // namespace Tarnwick::Game
