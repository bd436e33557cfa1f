/*
 * Forwards each request to a randomly picked recipe, which may itself be a random one.
 * CreateLevel() and GetLevelMounter() share the _picking flag, so a chain of recipes that loops
 * back is caught in either.
 */
#include "framework/progress/recipes/RandomLevelRecipe.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/util/Random.h"
#include "framework/progress/ReentryGuard.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/progress/recipes/ILevelProtype.h"
#include "framework/progress/recipes/LevelMounterOnDemand.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

LevelRecipeBase& RandomLevelRecipe::GetRandom()
{
    if (_levelRecipes.empty()) {
        throw std::logic_error(RequiredAsset::Describe(*this) + ": _levelRecipes is empty, there is nothing to pick");
    }
    // Relies on the upper bound being excluded: three entries need an index from 0 to 2.
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(_levelRecipes.size())));
    LevelRecipeBase* picked = _levelRecipes[index].Get();
    // An entry that is not set is not skipped; the request fails when the draw lands on it.
    if (picked == nullptr) {
        throw std::logic_error(RequiredAsset::Describe(*this) + ": _levelRecipes[" + std::to_string(index) + "] is not set");
    }
    return *picked;
}

Engine::Ref<ILevel> RandomLevelRecipe::CreateLevel()
{
    // Stays in scope through the nested CreateLevel(), since a loop among the recipes would
    // otherwise recurse without a sure end.
    const ReentryGuard guard(_picking, *this, "its _levelRecipes lead back to it");
    return GetRandom().CreateLevel();
}

std::unique_ptr<ILevelMounter> RandomLevelRecipe::GetLevelMounter(Engine::Transform& parent)
{
    const ReentryGuard guard(_picking, *this, "its _levelRecipes lead back to it");
    LevelRecipeBase& picked = GetRandom();
    // Recipes such as LevelMounterSO implement both interfaces, so the cast finds their slices;
    // another RandomLevelRecipe does not, and makes its own pick below.
    if (const auto* slices = dynamic_cast<const ILevelProtype*>(&picked)) {
        return std::make_unique<LevelMounterOnDemand>(parent, *slices);
    }
    return picked.GetLevelMounter(parent);
}

void RandomLevelRecipe::Register(Engine::TypeRegistry& registry)
{
    LevelRecipeBase::Register(registry);
    registry.RegisterObject<RandomLevelRecipe, LevelRecipeBase>("RandomLevelRecipe")
        .Field("_minLevel", &RandomLevelRecipe::_minLevel)
        .Field("_levelRecipes", &RandomLevelRecipe::_levelRecipes);
}

} // namespace Tarnwick::Framework
