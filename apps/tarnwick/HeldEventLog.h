#pragma once

#include "engine/analytics/IAnalyticsEventLog.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::App {

// An analytics event log that holds each frame's reports and passes them on to the real log
// when Flush is called: the game flushes at the end of the frame, after its progress has been
// saved, so that a report of a won level is never in the log before the won level is on disk (a
// kill right after the report loses nothing). What is held is flushed on destruction too. A
// report the real log refuses is logged once per run of failures, as the reporter would.
class HeldEventLog final : public Engine::IAnalyticsEventLog {
public:
    explicit HeldEventLog(std::unique_ptr<Engine::IAnalyticsEventLog> log);
    ~HeldEventLog() override;
    HeldEventLog(const HeldEventLog&) = delete;
    HeldEventLog& operator=(const HeldEventLog&) = delete;

    // Holds the line until the next Flush.
    bool Append(std::string_view line) override;
    std::string_view LastError() const override { return _log->LastError(); }

    // Passes the held lines on, in order.
    void Flush();

private:
    std::unique_ptr<Engine::IAnalyticsEventLog> _log;
    std::vector<std::string> _held;
    bool _failing = false;
};

} // namespace Tarnwick::App
