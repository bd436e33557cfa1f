#pragma once

#include "framework/haptics/HapticType.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The content names of the haptic kinds, and how an engine reports a value that is none of them.
class HapticTypeNames {
public:
    HapticTypeNames() = delete;

    // Registers the enumeration "HapticType" with LIGHT, MEDIUM, HEAVY, SUCCESS and FAIL.
    static void Register(Engine::TypeRegistry& registry);

    // Writes to the debug log, as an error, that `engine` was asked for a kind that does not exist.
    static void ReportUnknown(const char* engine, HapticType hapticType);
};

} // namespace Tarnwick::Framework
