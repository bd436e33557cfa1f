/*
 * Append only queues a copy of the line; Flush hands the queue to the wrapped log in order and
 * then empties it, refused lines included, while _failing carries over from one flush to the next.
 */
#include "HeldEventLog.h"

#include "engine/log/DebugLog.h"

#include <utility>

namespace Tarnwick::App {

HeldEventLog::HeldEventLog(std::unique_ptr<Engine::IAnalyticsEventLog> log) : _log(std::move(log)) {}

HeldEventLog::~HeldEventLog()
{
    Flush();
}

bool HeldEventLog::Append(std::string_view line)
{
    _held.emplace_back(line);
    // True means held, not written: a refusal by the real log shows up only in Flush.
    return true;
}

void HeldEventLog::Flush()
{
    for (const std::string& line : _held) {
        if (_log->Append(line)) {
            _failing = false;
        } else if (!_failing) {
            _failing = true;
            Engine::DebugLog::LogError("analytics: a report could not be written to the event log: " +
                                       std::string(_log->LastError()));
        }
    }
    _held.clear();
}

} // namespace Tarnwick::App
