#pragma once

#include "engine/reflection/ContentReader.h"

#include <nlohmann/json.hpp>

#include <typeindex>

namespace Tarnwick::Engine {

// Content reading and writing of registered records and enumerations, through the registry.
// Kept out of line so that the value codecs do not need the registry's definition.
class RecordCodec {
public:
    // Reads the members of `json` (an object) into the record at `instance`, field by field. A
    // member that names no field of the type fails the load.
    static void Read(std::type_index type, void* instance, const nlohmann::json& json, ContentReader& reader);
    static nlohmann::json Write(std::type_index type, const void* instance, ContentWriter& writer);
    // Copies the registered fields one by one, so that references inside the record are remapped.
    static void Copy(std::type_index type, void* destination, const void* source, const CloneMap& map);

    // An enumeration value given by name or by number.
    static long long ReadEnum(std::type_index type, const nlohmann::json& json, ContentReader& reader);
    static nlohmann::json WriteEnum(std::type_index type, long long value);

    static std::string NameOf(std::type_index type);
};

} // namespace Tarnwick::Engine
