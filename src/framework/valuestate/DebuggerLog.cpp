/*
 * Empty logging entries: the parameters are unnamed and unused, though callers still evaluate the
 * arguments they pass.
 */
#include "framework/valuestate/DebuggerLog.h"

namespace Tarnwick::Framework {

void DebuggerLog::Log(std::string_view, const Engine::Object*, const Condition&)
{
}

void DebuggerLog::LogError(std::string_view, const Engine::Object*, const Condition&)
{
}

void DebuggerLog::LogWarning(std::string_view, const Engine::Object*, const Condition&)
{
}

} // namespace Tarnwick::Framework
