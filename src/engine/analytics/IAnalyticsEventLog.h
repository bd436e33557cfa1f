#pragma once

#include <string_view>

namespace Tarnwick::Engine {

// Where the analytics reporter writes its reports: one line of text per report.
class IAnalyticsEventLog {
public:
    virtual ~IAnalyticsEventLog() = default;

    // Adds one line (given without its line break). False when the line could not be kept.
    virtual bool Append(std::string_view line) = 0;

    // Why the last Append failed; empty when it did not.
    virtual std::string_view LastError() const { return {}; }

protected:
    IAnalyticsEventLog() = default;
    IAnalyticsEventLog(const IAnalyticsEventLog&) = default;
    IAnalyticsEventLog& operator=(const IAnalyticsEventLog&) = default;
};

} // namespace Tarnwick::Engine
