/*
 * Describes a set's two members to the registry as a record, which unlike the asset types names no
 * parent.
 */
#include "framework/progress/recipes/LevelRecipeSet.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void LevelRecipeSet::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<LevelRecipeSet>("LevelRecipeSet")
        .Field("name", &LevelRecipeSet::name)
        .Field("minLevel", &LevelRecipeSet::minLevel);
}

} // namespace Tarnwick::Framework
