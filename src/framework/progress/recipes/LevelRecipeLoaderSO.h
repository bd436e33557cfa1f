#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/progress/recipes/ILevelLoaderService.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The asset base of level recipe loaders.
class LevelRecipeLoaderSO : public Engine::AssetObject, public ILevelLoaderService {
public:
    // Registers the abstract asset "LevelRecipeLoaderSO".
    static void Register(Engine::TypeRegistry& registry);

protected:
    LevelRecipeLoaderSO() = default;
};

} // namespace Tarnwick::Framework
