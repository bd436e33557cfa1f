#include "engine/log/DebugLog.h"

#include "engine/log/LogCapture.h"

#include <utility>

namespace Tarnwick::Engine {

namespace {

// The most recently attached live capture; each capture links to the one attached before it.
LogCapture* innermostCapture = nullptr;

// Where printed lines go instead of stderr; null means stderr.
std::FILE* outputOverride = nullptr;

std::string_view Prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Info:
        return "[Info] ";
    case LogLevel::Warning:
        return "[Warning] ";
    case LogLevel::Error:
        return "[Error] ";
    }
    return "[Unknown] ";
}

// Written with fwrite rather than a format string, so the text is printed whole even when it
// holds a NUL or a percent sign.
void Print(LogLevel level, std::string_view text)
{
    std::FILE* stream = outputOverride != nullptr ? outputOverride : stderr;
    const std::string_view prefix = Prefix(level);
    std::fwrite(prefix.data(), 1, prefix.size(), stream);
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
}

} // namespace

void DebugLog::Log(std::string_view text) { Write(LogLevel::Info, text); }

void DebugLog::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }

void DebugLog::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void DebugLog::Write(LogLevel level, std::string_view text)
{
    if (innermostCapture == nullptr) {
        Print(level, text);
        return;
    }
    for (LogCapture* capture = innermostCapture; capture != nullptr; capture = capture->_outer) {
        capture->Record(level, text);
    }
}

std::FILE* DebugLog::SetOutput(std::FILE* stream) { return std::exchange(outputOverride, stream); }

void DebugLog::Attach(LogCapture& capture)
{
    capture._outer = innermostCapture;
    innermostCapture = &capture;
}

void DebugLog::Detach(LogCapture& capture)
{
    // Captures normally end in reverse order of creation, but unlink from anywhere in the chain.
    for (LogCapture** link = &innermostCapture; *link != nullptr; link = &(*link)->_outer) {
        if (*link == &capture) {
            *link = capture._outer;
            return;
        }
    }
}

} // namespace Tarnwick::Engine
