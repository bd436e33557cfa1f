/*
 * Passes a text on to DebuggerLog with this asset as its context, and registers Log so that it can
 * be found by name.
 */
#include "framework/valuestate/DebuggerLogSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/valuestate/DebuggerLog.h"

namespace Tarnwick::Framework {

void DebuggerLogSO::Log(const std::string& text)
{
    DebuggerLog::Log(text, this);
}

void DebuggerLogSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<DebuggerLogSO, Engine::AssetObject>("DebuggerLogSO").Method("Log", &DebuggerLogSO::Log);
}

} // namespace Tarnwick::Framework
