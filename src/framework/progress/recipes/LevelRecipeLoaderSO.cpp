/*
 * Registers the common loader type, without fields, which LevelLoaderServiceSO names as its parent
 * type.
 */
#include "framework/progress/recipes/LevelRecipeLoaderSO.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void LevelRecipeLoaderSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelRecipeLoaderSO, Engine::AssetObject>("LevelRecipeLoaderSO");
}

} // namespace Tarnwick::Framework
