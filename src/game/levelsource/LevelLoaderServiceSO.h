#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "framework/services/IService.h"
#include "game/level/LevelPrototypeSO.h"

#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// Maps a level number to the source asset of that level. Level 1 is the first entry of _levels;
// numbers past the end all get the last entry, which is where a loop or procedural source goes so
// that play goes on after the last hand-made level.
class LevelLoaderServiceSO final : public Engine::AssetObject, public Framework::IService {
public:
    class LevelPrototypeSet;

    // Where the game's own level loader lives in content.
    static constexpr const char* ContentPath = "levels/LevelLoader.json";

    // The source for the 1-based `level`: index level - 1, clamped to the entries of _levels (so 0
    // and below give the first). Throws std::logic_error naming this asset when _levels is empty
    // or the entry is not set.
    Engine::Ref<LevelPrototypeSO> Load(int level) const;

    const std::vector<Engine::Ref<LevelPrototypeSO>>& GetLevels() const { return _levels; }
    // Replaces the list for this run (tools trying a level before it joins the list).
    void SetLevels(std::vector<Engine::Ref<LevelPrototypeSO>> levels) { _levels = std::move(levels); }

    // Registers "LevelLoaderServiceSO" with its fields "_path" and "_levels", and the record
    // "LevelLoaderServiceSO.LevelPrototypeSet".
    static void Register(Engine::TypeRegistry& registry);

private:
    // Stored with the asset; nothing at run time reads it.
    std::string _path;
    std::vector<Engine::Ref<LevelPrototypeSO>> _levels;
};

} // namespace Tarnwick::Game
