#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/core/Ref.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/levelsource/LevelSolutionPlacement.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A known way to win a level, kept with the content so that `tarnwick-cli level solve-check`
// can prove every hand-made level winnable: the level's source asset and the placements that
// win it, in order. Nothing in the game reads it.
class LevelSolutionSO final : public Engine::AssetObject {
public:
    const Engine::Ref<LevelPrototypeSO>& GetLevel() const { return _level; }
    void SetLevel(Engine::Ref<LevelPrototypeSO> level) { _level = std::move(level); }
    const std::vector<LevelSolutionPlacement>& GetPlacements() const { return _placements; }
    void SetPlacements(std::vector<LevelSolutionPlacement> placements) { _placements = std::move(placements); }

    // Registers "LevelSolutionSO" with its fields "_level" and "_placements" (and the placement
    // record first).
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<LevelPrototypeSO> _level;
    std::vector<LevelSolutionPlacement> _placements;
};

} // namespace Tarnwick::Game
