#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Framework {

class IntExtensions {
public:
    // The decimal text with its English ordinal suffix: 1st, 2nd, 3rd, 4th, 11th, 21st, 111th.
    // Numbers below 1 get no suffix.
    static std::string ToOrdinalString(std::int32_t number);
};

} // namespace Tarnwick::Framework
