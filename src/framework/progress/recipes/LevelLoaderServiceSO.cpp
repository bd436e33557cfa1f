/*
 * Builds a resource path from the folder and the set's name, loads the recipe there, and describes
 * the loader's fields to the registry.
 */
#include "framework/progress/recipes/LevelLoaderServiceSO.h"

#include "engine/assets/Resources.h"
#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/progress/recipes/LevelRecipeBase.h"

namespace Tarnwick::Framework {

Engine::Ref<LevelRecipeBase> LevelLoaderServiceSO::Load(const LevelRecipeSet& levelSet)
{
    // The separator goes in only when there is a folder: "Forest" becomes "Levels/Forest" under
    // "Levels", but stays "Forest" with no folder.
    const std::string path = _folder.empty() ? levelSet.name : _folder + "/" + levelSet.name;
    Engine::Ref<LevelRecipeBase> recipe = Engine::Resources::Load<LevelRecipeBase>(path);
    // A failed load is logged, not thrown, so the caller has to check the returned reference with
    // IsNone().
    if (recipe.IsNone()) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + ": the level set \"" + levelSet.name +
                                   "\" has no level recipe at \"" + path + "\"");
    }
    return recipe;
}

void LevelLoaderServiceSO::Register(Engine::TypeRegistry& registry)
{
    LevelRecipeLoaderSO::Register(registry);
    registry.RegisterObject<LevelLoaderServiceSO, LevelRecipeLoaderSO>("Framework.LevelLoaderServiceSO")
        .Field("_path", &LevelLoaderServiceSO::_path)
        .Field("_folder", &LevelLoaderServiceSO::_folder)
        .Field("_levels", &LevelLoaderServiceSO::_levels);
}

} // namespace Tarnwick::Framework
