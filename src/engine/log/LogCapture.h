#pragma once

#include "engine/log/LogEntry.h"
#include "engine/log/LogLevel.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

// Records every debug log entry written while it is alive, instead of letting it be printed;
// meant for tests. Captures nest: every live capture records each entry. Neither copyable nor
// movable, so its lifetime is its scope.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return _entries; }

    // True when some entry of the level contains the fragment.
    bool Contains(LogLevel level, std::string_view fragment) const;

    // Number of entries of the level.
    std::size_t CountOf(LogLevel level) const;

    void Clear() { _entries.clear(); }

private:
    friend class DebugLog;

    void Record(LogLevel level, std::string_view text);

    LogCapture* _outer = nullptr;
    std::vector<LogEntry> _entries;
};

} // namespace Tarnwick::Engine
