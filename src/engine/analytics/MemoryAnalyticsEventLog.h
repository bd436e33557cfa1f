#pragma once

#include "engine/analytics/IAnalyticsEventLog.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

// An event log kept in memory: the log of tests and of builds with no file to write to.
class MemoryAnalyticsEventLog final : public IAnalyticsEventLog {
public:
    bool Append(std::string_view line) override
    {
        _lines.emplace_back(line);
        return true;
    }

    const std::vector<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
};

} // namespace Tarnwick::Engine
