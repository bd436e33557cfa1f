#include "framework/progress/recipes/RandomLevelRecipe.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/util/Random.h"
#include "framework/progress/RequiredAsset.h"
#include "framework/progress/recipes/ILevelProtype.h"
#include "framework/progress/recipes/LevelMounterOnDemand.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

namespace {
// Marks a recipe busy while the recipe it picked works, so that recipes leading back to it end in
// an error instead of recursing until the stack overflows.
class PickScope {
public:
    PickScope(bool& picking, const RandomLevelRecipe& recipe) : _picking(picking)
    {
        if (_picking) {
            throw std::logic_error(RequiredAsset::Describe(recipe) + ": its _levelRecipes lead back to it");
        }
        _picking = true;
    }
    ~PickScope() { _picking = false; }
    PickScope(const PickScope&) = delete;
    PickScope& operator=(const PickScope&) = delete;

private:
    bool& _picking;
};
} // namespace

LevelRecipeBase& RandomLevelRecipe::GetRandom()
{
    if (_levelRecipes.empty()) {
        throw std::logic_error(RequiredAsset::Describe(*this) + ": _levelRecipes is empty, there is nothing to pick");
    }
    const auto index = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(_levelRecipes.size())));
    LevelRecipeBase* picked = _levelRecipes[index].Get();
    if (picked == nullptr) {
        throw std::logic_error(RequiredAsset::Describe(*this) + ": _levelRecipes[" + std::to_string(index) + "] is not set");
    }
    return *picked;
}

Engine::Ref<ILevel> RandomLevelRecipe::CreateLevel()
{
    const PickScope scope(_picking, *this);
    return GetRandom().CreateLevel();
}

std::unique_ptr<ILevelMounter> RandomLevelRecipe::GetLevelMounter(Engine::Transform& parent)
{
    const PickScope scope(_picking, *this);
    LevelRecipeBase& picked = GetRandom();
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
