/*
 * Decides by exact type identity which method parameters can take a list's payload, and turns C++
 * types into the names that error messages use. DescribeType tries two fixed names, then the type
 * registry, then the compiler's name, demangled where <cxxabi.h> exists.
 */
#include "engine/callbacks/CallbackPayload.h"

#include "engine/reflection/TypeRegistry.h"

#include <algorithm>
#include <cstdlib>

#if __has_include(<cxxabi.h>)
#include <cxxabi.h>
#define TARNWICK_HAS_DEMANGLE 1
#endif

namespace Tarnwick::Engine {

namespace {
std::string CompilerName(std::type_index type)
{
#ifdef TARNWICK_HAS_DEMANGLE
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && demangled != nullptr) {
        std::string name(demangled);
        std::free(demangled);
        return name;
    }
    // A failed demangling returns null, which std::free ignores.
    std::free(demangled);
#endif
    return type.name();
}
} // namespace

CallbackPayload::CallbackPayload(std::type_index type, std::vector<std::type_index> accepted)
    : _name(DescribeType(type)), _accepted(std::move(accepted))
{
}

bool CallbackPayload::Accepts(std::type_index parameter) const
{
    // The list is empty for None(), so that payload is accepted by no parameter.
    return std::find(_accepted.begin(), _accepted.end(), parameter) != _accepted.end();
}

std::string CallbackPayload::DescribeType(std::type_index type)
{
    if (type == typeid(void)) {
        return "nothing";
    }
    if (type == typeid(std::string)) {
        return "string";
    }
    if (const TypeInfo* registered = TypeRegistry::Instance().Find(type)) {
        return registered->Name();
    }
    return CompilerName(type);
}

} // namespace Tarnwick::Engine
