#pragma once

#include <string_view>

namespace Tarnwick::Engine {

// What an editor-bound callback entry calls its method with. In content each mode is spelled by
// its lower-case name ("none", "payload", "bool", ...).
enum class CallbackArgumentMode {
    None,    // a method without a parameter
    Payload, // the value the list is invoked with (the method takes the list's payload type)
    Bool,    // a constant stored in the entry, of the kind the mode names
    Int,
    Float,
    String,
    Object, // a constant reference to an engine object (or none)
};

// The content name of a mode.
constexpr const char* CallbackArgumentModeName(CallbackArgumentMode mode)
{
    switch (mode) {
    case CallbackArgumentMode::None:
        return "none";
    case CallbackArgumentMode::Payload:
        return "payload";
    case CallbackArgumentMode::Bool:
        return "bool";
    case CallbackArgumentMode::Int:
        return "int";
    case CallbackArgumentMode::Float:
        return "float";
    case CallbackArgumentMode::String:
        return "string";
    case CallbackArgumentMode::Object:
        return "object";
    }
    return "unknown";
}

// The mode named `name`; false when no mode has that name.
constexpr bool TryParseCallbackArgumentMode(std::string_view name, CallbackArgumentMode& mode)
{
    for (int index = 0; index <= static_cast<int>(CallbackArgumentMode::Object); ++index) {
        const auto candidate = static_cast<CallbackArgumentMode>(index);
        if (name == CallbackArgumentModeName(candidate)) {
            mode = candidate;
            return true;
        }
    }
    return false;
}

// True for the modes whose argument is a constant stored in the entry.
constexpr bool IsConstantArgumentMode(CallbackArgumentMode mode)
{
    return mode != CallbackArgumentMode::None && mode != CallbackArgumentMode::Payload;
}

} // namespace Tarnwick::Engine
