/*
 * Registers the common recipe type, without fields, which concrete recipes name as their parent
 * type.
 */
#include "framework/progress/recipes/LevelRecipeBase.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void LevelRecipeBase::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelRecipeBase, Engine::AssetObject>("LevelRecipeBase");
}

} // namespace Tarnwick::Framework
