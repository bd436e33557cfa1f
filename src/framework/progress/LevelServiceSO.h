#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/services/IService.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The player's current level and stage, kept in the current key-value store (KeyValueStores) under
// the asset's keys and nowhere else: every read asks the store, every write stores at once. With
// nothing stored they read the asset's starter level and stage; a stored level below 1 (levels
// count from 1) reads as 1. Throws std::logic_error when no store is current.
class LevelServiceSO final : public Engine::AssetObject, public IService {
public:
    int CurrentLevel() const;
    void SetCurrentLevel(int level);
    int CurrentStage() const;
    void SetCurrentStage(int stage);
    // The number of stages per level.
    int GetMaxLevelStage() const { return _maxLevelStage; }

    // Registers "LevelServiceSO" with its five fields and the methods above.
    static void Register(Engine::TypeRegistry& registry);

    std::string LevelKey = "LEVEL";
    std::string StageKey = "STAGE";

private:
    int _maxLevelStage = 1;
    int _starterLevel = 1;
    int _starterStage = 1;
};

} // namespace Tarnwick::Framework
