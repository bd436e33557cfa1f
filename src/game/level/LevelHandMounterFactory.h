#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace Tarnwick::Engine {
class Scene;
}

namespace Tarnwick::Game {

struct HandSet;
class LevelPrototype;
class LevelPrototypeSO;
class TileController;

// Makes the tiles of a level: one clone per hand set, in order, each block coloured (and given a
// clone of its drop) from the hand set's colour sets, turned to the hand set's orientation.
class LevelHandMounterFactory {
public:
    // Throws std::invalid_argument, naming the hand set (and the level, when a name is given),
    // when a hand set has no tile or fewer colour sets than its tile has blocks.
    static void Check(const LevelPrototype& prototype, const std::string& levelName);

    // The tiles, cloned into `scene`, one per hand set in order. Checks the level first (see
    // Check), so that a faulty level makes no tile.
    std::vector<Engine::Ref<TileController>> Mount(const LevelPrototype& prototype, Engine::Scene& scene) const;
    // The same for the record the asset builds; errors name the asset.
    std::vector<Engine::Ref<TileController>> Mount(const LevelPrototypeSO& levelPrototype, Engine::Scene& scene) const;

private:
    static std::vector<Engine::Ref<TileController>> MountChecked(const LevelPrototype& prototype, Engine::Scene& scene);
    static TileController& MountTile(const TileController& original, const HandSet& handSet, Engine::Scene& scene);
};

} // namespace Tarnwick::Game
