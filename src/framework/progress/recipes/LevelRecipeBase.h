#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/progress/recipes/ILevelRecipe.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The asset base of level recipes.
class LevelRecipeBase : public Engine::AssetObject, public ILevelRecipe {
public:
    // Registers the abstract asset "LevelRecipeBase".
    static void Register(Engine::TypeRegistry& registry);

protected:
    LevelRecipeBase() = default;
};

} // namespace Tarnwick::Framework
