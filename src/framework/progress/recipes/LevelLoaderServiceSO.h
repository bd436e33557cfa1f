#pragma once

#include "framework/progress/recipes/LevelRecipeLoaderSO.h"

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Loads level recipes from the content folder: a set's recipe is the file named after the set in
// `_folder` ("Levels/Forest" is "Levels/Forest.json"). `_path` is kept for the editor; nothing
// reads it.
class LevelLoaderServiceSO final : public LevelRecipeLoaderSO {
public:
    const std::vector<LevelRecipeSet>& GetLevelsRecipes() const override { return _levels; }
    // The recipe in the set's file; none, with an error in the debug log naming the set and the
    // path, when the file is missing, faulty, not a level recipe, or its name would leave the
    // content folder.
    Engine::Ref<LevelRecipeBase> Load(const LevelRecipeSet& levelSet) override;

    // Registers "Framework.LevelLoaderServiceSO" (the game has a level loader of its own by the
    // same class name) with its fields "_path", "_folder" and "_levels".
    static void Register(Engine::TypeRegistry& registry);

private:
    std::string _path = "_Game/Resources";
    std::string _folder = "Levels";
    std::vector<LevelRecipeSet> _levels;
};

} // namespace Tarnwick::Framework
