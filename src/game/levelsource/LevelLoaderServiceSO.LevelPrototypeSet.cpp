/*
 * Describes the record to the reflection registry, so that its asset identifier is known there by
 * field name.
 */
#include "game/levelsource/LevelLoaderServiceSO.LevelPrototypeSet.h"

#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Game {

void LevelLoaderServiceSO::LevelPrototypeSet::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<LevelPrototypeSet>("LevelLoaderServiceSO.LevelPrototypeSet")
        .Field("assetId", &LevelPrototypeSet::assetId);
}

} // namespace Tarnwick::Game
