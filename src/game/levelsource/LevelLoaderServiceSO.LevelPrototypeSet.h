#pragma once

#include "game/levelsource/LevelLoaderServiceSO.h"

#include <string>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// A level source named by its asset identifier instead of a direct reference, for lists of
// levels that are loaded on demand. Nothing uses it yet; the loader's _levels refers to its
// sources directly.
class LevelLoaderServiceSO::LevelPrototypeSet {
public:
    std::string assetId;

    bool operator==(const LevelPrototypeSet&) const = default;

    // Registers the record "LevelLoaderServiceSO.LevelPrototypeSet" with its field "assetId".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
