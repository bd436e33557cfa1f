#pragma once

namespace Tarnwick::Engine {

// Severity of a debug log entry.
enum class LogLevel { Info, Warning, Error };

} // namespace Tarnwick::Engine
