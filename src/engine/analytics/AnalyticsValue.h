#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace Tarnwick::Engine {

// One value of an analytics report's parameters: a whole number, a text, a float or a flag.
using AnalyticsValue = std::variant<std::int32_t, std::string, float, bool>;

} // namespace Tarnwick::Engine
