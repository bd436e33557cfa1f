/*
 * Turns payload values into short text through one overloaded function, so that tests can compare
 * calls as strings; ranges reuse the float form and none refs get a text of their own.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/collections/FloatRange.h"

#include <sstream>
#include <string>

namespace Tarnwick::Framework {

// How event and listener tests write a payload into their call logs.
inline std::string Describe(bool value) { return value ? "true" : "false"; }
inline std::string Describe(int value) { return std::to_string(value); }
inline std::string Describe(float value)
{
    // A stream drops trailing zeros: 0.5 gives "0.5", where std::to_string would give "0.500000".
    std::ostringstream text;
    text << value;
    return text.str();
}
inline std::string Describe(const std::string& value) { return "\"" + value + "\""; }
inline std::string Describe(const FloatRange& value) { return "[" + Describe(value.min) + ", " + Describe(value.max) + "]"; }
inline std::string Describe(const Engine::Ref<Engine::SceneObject>& value)
{
    // The ref is tested first, so a none ref is never asked for its name.
    return value ? "object " + value->GetName() : "object none";
}
inline std::string Describe(const Engine::Ref<Engine::Component>& value)
{
    return value ? "component of " + value->GetObjectName() : "component none";
}

} // namespace Tarnwick::Framework
