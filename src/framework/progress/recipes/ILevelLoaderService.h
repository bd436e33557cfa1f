#pragma once

#include "engine/core/Ref.h"
#include "framework/progress/recipes/LevelRecipeSet.h"
#include "framework/services/IService.h"

#include <vector>

namespace Tarnwick::Framework {

class LevelRecipeBase;

// Where level recipes come from: the sets on offer, and the recipe of one set.
class ILevelLoaderService : public IService {
public:
    virtual const std::vector<LevelRecipeSet>& GetLevelsRecipes() const = 0;
    // The set's recipe, or none when it cannot be loaded.
    virtual Engine::Ref<LevelRecipeBase> Load(const LevelRecipeSet& levelSet) = 0;

protected:
    ILevelLoaderService() = default;
};

} // namespace Tarnwick::Framework
