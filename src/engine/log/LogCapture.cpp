/*
 * Joins the debug log's chain of captures for the object's lifetime and stores the entries it is
 * sent.
 */
#include "engine/log/LogCapture.h"

#include "engine/log/DebugLog.h"

#include <string>

namespace Tarnwick::Engine {

LogCapture::LogCapture() { DebugLog::Attach(*this); }

LogCapture::~LogCapture() { DebugLog::Detach(*this); }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const
{
    for (const LogEntry& entry : _entries) {
        // The match is case-sensitive, and an empty fragment matches any entry of the level.
        if (entry.level == level && entry.text.find(fragment) != std::string::npos) {
            return true;
        }
    }
    return false;
}

std::size_t LogCapture::CountOf(LogLevel level) const
{
    std::size_t count = 0;
    for (const LogEntry& entry : _entries) {
        count += entry.level == level ? 1 : 0;
    }
    return count;
}

// Copies the text, since the view may not outlive the call.
void LogCapture::Record(LogLevel level, std::string_view text) { _entries.push_back({level, std::string(text)}); }

} // namespace Tarnwick::Engine
