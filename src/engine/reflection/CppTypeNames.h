#pragma once

#include "engine/reflection/CompiledTypeName.h"

#include <string_view>
#include <typeindex>

namespace Tarnwick::Engine {

// The C++ names of types known only at run time by their std::type_index: the types registered
// fields hold and registered methods take and return are noted as they are registered, and the
// fundamental types are known from the start, spelled as in C++ source ("int", "unsigned long").
// Error messages name a type from here without a demangler.
class CppTypeNames {
public:
    template <class T>
    static void Note()
    {
        Note(typeid(T), CompiledTypeName<T>());
    }
    // The first name noted for a type stays.
    static void Note(std::type_index type, std::string_view name);

    // The noted name of a type, or empty.
    static std::string_view Find(std::type_index type);
};

} // namespace Tarnwick::Engine
