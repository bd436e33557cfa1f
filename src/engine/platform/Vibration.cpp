/*
 * Checks a requested duration and hands it to the current application's backend; failures are
 * logged and not thrown, so the caller carries on.
 */
#include "engine/platform/Vibration.h"

#include "engine/log/DebugLog.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/reflection/TypeRegistry.h"

#include <string>

namespace Tarnwick::Engine {

void Vibration::VibrateFor(int milliseconds)
{
    // Both ends are allowed: 1 and 5000 pass, 0 and 5001 do not. SetMilliseconds stores any value,
    // so Vibrate relies on this check.
    if (milliseconds < 1 || milliseconds > longestMilliseconds) {
        DebugLog::LogError("vibration on \"" + GetObjectName() + "\": " + std::to_string(milliseconds) +
                           " ms is not from 1 to " + std::to_string(longestMilliseconds) + " ms");
        return;
    }
    Application* app = Application::Current();
    if (app == nullptr) {
        DebugLog::LogError("vibration on \"" + GetObjectName() + "\": needs a running game");
        return;
    }
    app->GetBackend().Vibrate(milliseconds);
}

void Vibration::Register(TypeRegistry& registry)
{
    // Content refers to the members by these strings, so they must stay stable when the C++ names
    // change.
    registry.RegisterObject<Vibration, Component>("Vibration")
        .Field("milliseconds", &Vibration::_milliseconds)
        .Method("Vibrate", &Vibration::Vibrate)
        .Method("VibrateFor", &Vibration::VibrateFor);
}

} // namespace Tarnwick::Engine
