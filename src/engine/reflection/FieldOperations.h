#pragma once

#include "engine/reflection/ContentReader.h"
#include "engine/reflection/Value.h"

#include <nlohmann/json.hpp>

#include <string_view>
#include <typeinfo>

namespace Tarnwick::Engine {

// What can be done with a field's value, one table per value type shared by every field of that
// type (TypeBuilder makes them). Each operation takes the address of the value itself.
struct FieldOperations {
    const std::type_info* type;
    std::string_view typeName; // as the compiler spells it
    void (*read)(void* value, const nlohmann::json& json, ContentReader& reader);
    nlohmann::json (*write)(const void* value, ContentWriter& writer);
    void (*copy)(void* destination, const void* source, const CloneMap& map);
    Value (*get)(const void* value);
    // Sets the value from a value of a convertible type; false when it cannot be converted.
    bool (*set)(void* value, const Value& from);
};

} // namespace Tarnwick::Engine
