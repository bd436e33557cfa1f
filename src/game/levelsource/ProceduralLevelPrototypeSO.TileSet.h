#pragma once

#include "engine/core/Ref.h"
#include "game/levelsource/ProceduralLevelPrototypeSO.h"
#include "game/tile/TileController.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One entry of a procedural level's tile table: a tile template and its weight. A weight w owns
// round(w × 10) + 1 consecutive values of the table's draw range.
struct ProceduralLevelPrototypeSO::TileSet {
    float probability = 0.0f;
    Engine::Ref<TileController> tilePrefab;

    bool operator==(const TileSet&) const = default;

    // Registers the record "ProceduralLevelPrototypeSO.TileSet" with its fields "probability"
    // and "tilePrefab".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
