#pragma once

#include "engine/log/LogLevel.h"

#include <cstdio>
#include <string_view>

namespace Tarnwick::Engine {

class LogCapture;

// The engine's debug log. While a LogCapture is alive, entries go to every live capture and are
// not printed. Otherwise each entry is printed to the output stream (stderr unless redirected)
// as one line with a level prefix: "[Info] ", "[Warning] " or "[Error] ". Printing allocates
// nothing. Main thread only.
class DebugLog {
public:
    static void Log(std::string_view text);
    static void LogWarning(std::string_view text);
    static void LogError(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Sends printed lines to the stream (null: back to stderr) and returns the previous one,
    // null meaning stderr. The stream is not owned.
    static std::FILE* SetOutput(std::FILE* stream);

private:
    friend class LogCapture;

    static void Attach(LogCapture& capture);
    static void Detach(LogCapture& capture);
};

} // namespace Tarnwick::Engine
