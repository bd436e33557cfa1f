#pragma once

#include <functional>
#include <string_view>

namespace Tarnwick::Engine {
class Object;
}

namespace Tarnwick::Framework {

// Debug output that can be wired in without code changes: a text, the object it concerns and a
// condition that says whether to write it. In this program the entries write nothing and never
// ask their condition, so they cost nothing where they are left in; the engine's DebugLog is
// the log that prints.
class DebuggerLog {
public:
    using Condition = std::function<bool()>;

    static void Log(std::string_view text, const Engine::Object* context = nullptr, const Condition& condition = {});
    static void LogError(std::string_view text, const Engine::Object* context = nullptr, const Condition& condition = {});
    static void LogWarning(std::string_view text, const Engine::Object* context = nullptr,
                           const Condition& condition = {});
};

} // namespace Tarnwick::Framework
