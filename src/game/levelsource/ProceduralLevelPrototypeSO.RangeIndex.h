#pragma once

#include "framework/collections/IntRange.h"
#include "game/levelsource/ProceduralLevelPrototypeSO.h"

#include <cstdint>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Game {

// One entry of a range table: the draw values [range.min, range.max] (both included) stand for
// the table entry `index`.
struct ProceduralLevelPrototypeSO::RangeIndex {
    Framework::IntRange range;
    std::int32_t index = 0;

    bool operator==(const RangeIndex&) const = default;

    // Registers the record "ProceduralLevelPrototypeSO.RangeIndex" with its fields "range" and
    // "index" (IntRange must be registered first).
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Game
