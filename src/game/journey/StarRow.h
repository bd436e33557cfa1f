#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <glm/vec4.hpp>

#include <vector>

namespace Tarnwick::Engine {
class Image;
class TypeRegistry;
} // namespace Tarnwick::Engine

namespace Tarnwick::Game {

// A row of star images showing how many stars a level earned: the first N of `_stars` take
// `_earnedColor`, the rest `_emptyColor`.
class StarRow final : public Engine::Component {
public:
    // Stars below 0 show none, above the row's length show them all.
    void SetStars(int stars);
    int GetStars() const { return _shown; }

    // Registers "StarRow" with "_stars", "_earnedColor", "_emptyColor" and the method "SetStars".
    static void Register(Engine::TypeRegistry& registry);

private:
    std::vector<Engine::Ref<Engine::Image>> _stars;
    glm::vec4 _earnedColor{1.0f, 0.82f, 0.25f, 1.0f};
    glm::vec4 _emptyColor{0.3f, 0.34f, 0.42f, 1.0f};
    int _shown = 0;
};

} // namespace Tarnwick::Game
