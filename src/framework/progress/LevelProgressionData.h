#pragma once

#include "framework/progress/ProgressionType.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// What a change of level did: handed to the level-completed listeners and to analytics, by value.
struct LevelProgressionData {
    ProgressionType LevelProgressionType = ProgressionType::None;
    ProgressionType StageProgressionType = ProgressionType::None;
    // The level and stage after the change.
    int CurrenLevel = 0;
    int CurrenStage = 0;
    // The level and stage before it.
    int OldLevel = 0;
    int OldStage = 0;

    bool operator==(const LevelProgressionData&) const = default;

    // Registers the enumeration "ProgressionType" and the record "LevelProgressionData" with its
    // six fields.
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
