/*
 * Ties the haptic kinds to their registered names and logs values outside them.
 */
#include "framework/haptics/HapticTypeNames.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

#include <string>

namespace Tarnwick::Framework {

void HapticTypeNames::Register(Engine::TypeRegistry& registry)
{
    // These numbers repeat HapticType's values by hand, so both lists must change together.
    registry.RegisterEnum<HapticType>("HapticType",
                                      {{"LIGHT", 0}, {"MEDIUM", 1}, {"HEAVY", 2}, {"SUCCESS", 3}, {"FAIL", 4}});
}

void HapticTypeNames::ReportUnknown(const char* engine, HapticType hapticType)
{
    // Printed as a number because an unknown value has no name.
    Engine::DebugLog::LogError(std::string(engine) + ": " + std::to_string(static_cast<int>(hapticType)) +
                               " is not a haptic kind");
}

} // namespace Tarnwick::Framework
