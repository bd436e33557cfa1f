#pragma once

#include "engine/log/LogLevel.h"

#include <string>

namespace Tarnwick::Engine {

// One entry of the debug log, as a LogCapture records it.
struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;

    friend bool operator==(const LogEntry&, const LogEntry&) = default;
};

} // namespace Tarnwick::Engine
