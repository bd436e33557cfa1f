#pragma once

#include <string_view>
#include <typeinfo>

namespace Tarnwick::Engine {

// The parameter and result types of a registered method, one constant per signature shared by
// every method with it (TypeBuilder makes them). Names are as the compiler spells them.
struct MethodSignature {
    bool hasArgument;
    const std::type_info* argumentType; // typeid(void) without an argument
    std::string_view argumentName;
    const std::type_info* resultType;
    std::string_view resultName;
};

} // namespace Tarnwick::Engine
