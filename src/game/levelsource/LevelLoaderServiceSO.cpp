/*
 * Picks the source asset for a level number from the ordered list _levels. Load clamps the number
 * to the list, so a filled list has an entry for each int, and throws when the list is empty or
 * the chosen entry is not set.
 */
#include "game/levelsource/LevelLoaderServiceSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"
#include "game/levelsource/LevelLoaderServiceSO.LevelPrototypeSet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Tarnwick::Game {

Engine::Ref<LevelPrototypeSO> LevelLoaderServiceSO::Load(int level) const
{
    if (_levels.empty()) {
        throw std::logic_error(Framework::RequiredAsset::Describe(*this) + ": _levels is empty");
    }
    // level - 1 without overflowing for the least int.
    const std::size_t last = _levels.size() - 1;
    // With 3 entries, level 2 gives index 1, while level 9 gives min(8, 2), the last entry.
    const std::size_t index = level <= 1 ? 0 : std::min(static_cast<std::size_t>(level) - 1, last);
    const Engine::Ref<LevelPrototypeSO>& source = _levels[index];
    // An unset entry throws; no neighbouring entry takes its place.
    if (source.IsNone()) {
        throw std::logic_error(Framework::RequiredAsset::Describe(*this) + ": _levels[" + std::to_string(index) +
                               "], the source of level " + std::to_string(level) + ", is not set");
    }
    return source;
}

void LevelLoaderServiceSO::Register(Engine::TypeRegistry& registry)
{
    LevelPrototypeSet::Register(registry);
    registry.RegisterObject<LevelLoaderServiceSO, Engine::AssetObject>("LevelLoaderServiceSO")
        .Field("_path", &LevelLoaderServiceSO::_path)
        .Field("_levels", &LevelLoaderServiceSO::_levels);
}

} // namespace Tarnwick::Game
