/*
 * Names a payload type for error messages and decides by exact type match which method parameters
 * can receive it.
 */
#include "engine/callbacks/CallbackPayload.h"

#include "engine/reflection/CppTypeNames.h"
#include "engine/reflection/TypeRegistry.h"

#include <algorithm>

namespace Tarnwick::Engine {

// The name is looked up once here, so registering the type later does not change it.
CallbackPayload::CallbackPayload(std::type_index type, std::string_view cppName, std::vector<std::type_index> accepted)
    : _name(DescribeType(type, cppName)), _accepted(std::move(accepted))
{
}

bool CallbackPayload::Accepts(std::type_index parameter) const
{
    // Of has already listed the convertible reference forms, so no conversion is tried here; the
    // empty list of None matches nothing.
    return std::find(_accepted.begin(), _accepted.end(), parameter) != _accepted.end();
}

std::string CallbackPayload::DescribeType(std::type_index type, std::string_view cppName)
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
    if (std::string_view noted = CppTypeNames::Find(type); !noted.empty()) {
        return std::string(noted);
    }
    // type.name() is implementation-defined and may be mangled, such as "i" for int with GCC, so
    // it comes last.
    return cppName.empty() ? std::string(type.name()) : std::string(cppName);
}

} // namespace Tarnwick::Engine
