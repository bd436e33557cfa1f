#pragma once

#include <cstdint>

namespace Tarnwick::Framework {

// How long a service handed out by the ServiceContainer lives.
enum class ServiceType : std::int32_t {
    SINGLE = 0,   // one instance for the whole process
    INSTANCE = 1, // a new instance at every request
    SECTION = 2,  // one instance per loaded scene
};

} // namespace Tarnwick::Framework
