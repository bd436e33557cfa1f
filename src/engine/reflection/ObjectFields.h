#pragma once

#include "engine/reflection/ContentReader.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace Tarnwick::Engine {

class Object;

// Field-by-field access to an engine Object through its registered type and every base, each
// field reached through the type that declares it.
class ObjectFields {
public:
    // Reads every member of `json` into the field of that name. Members whose key starts with
    // '$' (content markers such as "$type" and "$id") and the keys in `reserved` are skipped; any
    // other member that names no field fails the load at its path.
    static void Read(Object& object, const nlohmann::json& json, ContentReader& reader,
                     std::initializer_list<std::string_view> reserved = {});
    // Every registered field of the object, by name.
    static nlohmann::json Write(const Object& object, ContentWriter& writer);
    // Copies every registered field from `source` to `destination` (the same type), remapping
    // references through `map`.
    static void Copy(const Object& source, Object& destination, const CloneMap& map);
};

} // namespace Tarnwick::Engine
