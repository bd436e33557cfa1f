#pragma once

#include "engine/core/Ref.h"
#include "game/board/ColorPrototypeSO.h"
#include "game/levelsource/ProceduralLevelPrototypeSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One entry of a procedural level's colour table: a block colour and its weight, weighed like a
// tile's (see TileSet).
struct ProceduralLevelPrototypeSO::ColorSet {
    Engine::Ref<ColorPrototypeSO> color;
    float probability = 0.0f;

    bool operator==(const ColorSet&) const = default;

    // Registers the record "ProceduralLevelPrototypeSO.ColorSet" with its fields "color" and
    // "probability".
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
