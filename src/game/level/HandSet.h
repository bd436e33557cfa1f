#pragma once

#include "engine/core/Ref.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/level/HandColorSet.h"
#include "game/tile/TileController.h"
#include "game/tile/TileOrientation.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One tile a level deals: the template of its shape, the orientation it is dealt in and one
// colour set per block, in the order of the tile's Blocks. blockColors is kept with the record for
// the editor; mounting does not read it.
struct HandSet {
    Engine::Ref<TileController> tile;
    TileOrientation orientation = TileOrientation::HORIZONTAL_0;
    std::vector<Engine::Ref<ColorPrototypeSO>> blockColors;
    std::vector<HandColorSet> handColorSets;

    bool operator==(const HandSet&) const = default;

    // Updates the editor label of every colour set.
    void UpdateTitles();

    // Registers the record "HandSet" with its fields "tile", "orientation", "blockColors" and
    // "handColorSets".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
