/*
 * Answers each haptic request with a log line. Trigger is the only place that tests _active before
 * passing control to the entry of the kind, so an entry called directly logs even while the engine
 * is inactive.
 */
#include "framework/haptics/Haptics.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/haptics/HapticTypeNames.h"

namespace Tarnwick::Framework {

void Haptics::Trigger(HapticType hapticType)
{
    if (!_active) {
        return;
    }
    switch (hapticType) {
    case HapticType::LIGHT:
        Light();
        return;
    case HapticType::MEDIUM:
        Medium();
        return;
    case HapticType::HEAVY:
        Heavy();
        return;
    case HapticType::SUCCESS:
        Success();
        return;
    case HapticType::FAIL:
        Failure();
        return;
    }
    // Every case returns, so only a value outside the enumeration arrives here, such as one cast
    // from an int.
    HapticTypeNames::ReportUnknown("Haptics", hapticType);
}

void Haptics::Heavy()
{
    Engine::DebugLog::Log("Haeavy");
}

void Haptics::Medium()
{
    Engine::DebugLog::Log("Medium");
}

void Haptics::Light()
{
    Engine::DebugLog::Log("Light");
}

void Haptics::Success()
{
    Engine::DebugLog::Log("Success");
}

void Haptics::Failure()
{
    Engine::DebugLog::Log("Failure");
}

void Haptics::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<Haptics>("Haptics").Field("_active", &Haptics::_active);
}

} // namespace Tarnwick::Framework
