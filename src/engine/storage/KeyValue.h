#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Tarnwick::Engine {

// One stored value; the alternative held is the value's kind.
using KeyValue = std::variant<std::int32_t, float, std::string>;

// Every value of a store by key, in key order (so that saved files are stable). The transparent
// comparator lets lookups take a std::string_view without building a std::string.
using KeyValueMap = std::map<std::string, KeyValue, std::less<>>;

} // namespace Tarnwick::Engine
