#pragma once

#include "engine/core/Ref.h"
#include "framework/progress/recipes/LevelRecipeBase.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A recipe that hands each request to one of its recipes, picked uniformly at random with the
// engine's random source. Throws std::logic_error naming the recipe when it has nothing to pick
// from, when the picked entry is not set, or when its recipes lead back to it.
class RandomLevelRecipe final : public LevelRecipeBase {
public:
    int MinLevel() const override { return _minLevel; }
    Engine::Ref<ILevel> CreateLevel() override;
    // A recipe made of slices is mounted slice by slice under `parent`; any other answers itself.
    std::unique_ptr<ILevelMounter> GetLevelMounter(Engine::Transform& parent) override;

    // Registers "RandomLevelRecipe" with its fields "_minLevel" and "_levelRecipes".
    static void Register(Engine::TypeRegistry& registry);

private:
    LevelRecipeBase& GetRandom();

    int _minLevel = 0;
    std::vector<Engine::Ref<LevelRecipeBase>> _levelRecipes;
    bool _picking = false;
};

} // namespace Tarnwick::Framework
