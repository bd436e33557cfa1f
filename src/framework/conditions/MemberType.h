#pragma once

#include <cstdint>

namespace Tarnwick::Framework {

// The kind of member a MemberInfoSet names. The type registry exposes a property as its
// parameterless reader method, so PROPERTY names a registered method without a parameter that
// returns a value, and METHOD one without a parameter whatever it returns.
enum class MemberType : std::int32_t {
    FIELD = 0,
    METHOD = 1,
    PROPERTY = 2,
};

} // namespace Tarnwick::Framework
