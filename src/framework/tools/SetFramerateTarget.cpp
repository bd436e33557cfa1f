/*
 * Applies the component's configured frame rate to the current clock once, in Awake, so a later
 * change to frameTarget has no effect by itself. A missing clock or a refused value is logged with
 * the object's name instead of being thrown to the caller.
 */
#include "framework/tools/SetFramerateTarget.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/time/Time.h"

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework {

void SetFramerateTarget::Awake()
{
    if (!Engine::Time::HasCurrent()) {
        Engine::DebugLog::LogError("SetFramerateTarget on \"" + GetObjectName() +
                                   "\": no clock runs, so the target frame rate is not set");
        return;
    }
    // The clock judges the value and signals refusal with std::invalid_argument; other exception
    // types pass through.
    try {
        Engine::Time::Current().SetTargetFrameRate(frameTarget);
    } catch (const std::invalid_argument& error) {
        Engine::DebugLog::LogError("SetFramerateTarget on \"" + GetObjectName() + "\": frameTarget " +
                                   std::to_string(frameTarget) + " is refused (" + error.what() +
                                   "); the target frame rate stays as it was");
    }
}

void SetFramerateTarget::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<SetFramerateTarget, Engine::Component>("SetFramerateTarget")
        .Field("frameTarget", &SetFramerateTarget::frameTarget);
}

} // namespace Tarnwick::Framework
