/*
 * Keeps the player's level and stage in the current key-value store under keys that are fields of
 * the asset, with its starter values standing in until something is stored. Assets with equal keys
 * therefore share the same progress.
 */
#include "framework/progress/LevelServiceSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/storage/IKeyValueStore.h"
#include "framework/valuestate/KeyValueStores.h"

#include <algorithm>

namespace Tarnwick::Framework {

// The lower bound covers the starter value too: with nothing stored and _starterLevel at 0, the
// result is 1.
int LevelServiceSO::CurrentLevel() const
{
    // Levels count from 1: a stored number below that (a damaged or hand-edited store) reads as 1.
    return std::max(1, KeyValueStores::Current().GetInt(LevelKey, _starterLevel));
}

void LevelServiceSO::SetCurrentLevel(int level)
{
    // Stored as given, without the bound: 0 is written as 0 and reads back as 1.
    KeyValueStores::Current().SetInt(LevelKey, level);
}

int LevelServiceSO::CurrentStage() const
{
    // Unlike the level, the stage has no lower bound, so a stored 0 or negative number comes back
    // unchanged.
    return KeyValueStores::Current().GetInt(StageKey, _starterStage);
}

void LevelServiceSO::SetCurrentStage(int stage)
{
    KeyValueStores::Current().SetInt(StageKey, stage);
}

void LevelServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<LevelServiceSO, Engine::AssetObject>("LevelServiceSO")
        .Field("LevelKey", &LevelServiceSO::LevelKey)
        .Field("StageKey", &LevelServiceSO::StageKey)
        .Field("_maxLevelStage", &LevelServiceSO::_maxLevelStage)
        .Field("_starterLevel", &LevelServiceSO::_starterLevel)
        .Field("_starterStage", &LevelServiceSO::_starterStage)
        .Method("CurrentLevel", &LevelServiceSO::CurrentLevel)
        .Method("SetCurrentLevel", &LevelServiceSO::SetCurrentLevel)
        .Method("CurrentStage", &LevelServiceSO::CurrentStage)
        .Method("SetCurrentStage", &LevelServiceSO::SetCurrentStage)
        .Method("GetMaxLevelStage", &LevelServiceSO::GetMaxLevelStage);
}

} // namespace Tarnwick::Framework
