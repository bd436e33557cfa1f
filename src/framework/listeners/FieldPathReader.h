#pragma once

#include "engine/reflection/Value.h"

#include <cstddef>
#include <string>
#include <typeindex>
#include <vector>

namespace Tarnwick::Framework {

// Reads a value from inside another by a path of registered field names, as observers pass a part
// of a payload to their target method. Each step reads the field of that name from the current
// value: from an engine object by its registered dynamic type, from a record by its registered
// record type. The value read becomes the current value and the field's type the current type.
//
// A step on a value that has no field of that name (a number, an unregistered type, a name the type
// does not register), or on a reference that reads as none, throws std::invalid_argument naming
// the path, the step and the type.
class FieldPathReader {
public:
    // The start: a value, where it lives (for records; nullptr otherwise) and its C++ type.
    struct Start {
        const Engine::Value& value;
        const void* address;
        std::type_index type;
    };

    // The value reached by the names path[first], path[first + 1], ...; the start itself when
    // first is past the end.
    static Engine::Value Read(const Start& start, const std::vector<std::string>& path, std::size_t first);
};

} // namespace Tarnwick::Framework
