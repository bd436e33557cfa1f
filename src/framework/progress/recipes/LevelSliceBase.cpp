/*
 * Registers the common slice component, without fields, which LevelSlice names as its parent type.
 */
#include "framework/progress/recipes/LevelSliceBase.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

void LevelSliceBase::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelSliceBase, Engine::Component>("LevelSliceBase");
}

} // namespace Tarnwick::Framework
