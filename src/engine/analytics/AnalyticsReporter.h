#pragma once

#include "engine/analytics/AnalyticsParameters.h"
#include "engine/analytics/IAnalyticsEventLog.h"
#include "engine/callbacks/SubscriberList.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

namespace Tarnwick::Engine {

// The reporting library that analytics back-ends hand their reports to: level started, level
// finished (completed or not, with a score), custom events with or without parameters, and the
// notice that the library has finished initialising. It writes each report as one JSON line to
// its event log, so that a designer can read what the game reported:
//
//   {"time":"2024-05-01T09:30:12Z","report":"levelStarted","level":4}
//   {"time":"...","report":"levelFinished","level":4,"completed":true,"score":0}
//   {"time":"...","report":"customEvent","name":"fail_custom",
//    "parameters":{"level":7,"fail_cause":"out of moves"},"mergeFields":false}
//   {"time":"...","report":"initialized","succeeded":true,"consentGiven":true}
//
// The time is the wall clock in UTC. Texts that are not valid UTF-8 are written with the
// replacement character. Without an event log reports go nowhere; a log that fails to keep a
// line is reported once to the debug log, and again only after it has kept one since.
//
// The game makes one reporter current at start-up (the native game's logs to a file in the
// player's data folder); tests make their own with a log in memory. A reporter made current must
// outlive its use; destroying it makes none current again. Main thread only.
class AnalyticsReporter {
public:
    using InitializationListener = Delegate<void(bool succeeded, bool consentGiven)>;

    AnalyticsReporter();
    explicit AnalyticsReporter(std::unique_ptr<IAnalyticsEventLog> log);
    ~AnalyticsReporter();
    AnalyticsReporter(const AnalyticsReporter&) = delete;
    AnalyticsReporter& operator=(const AnalyticsReporter&) = delete;

    // The reporter made current, or else a process-wide one without an event log.
    static AnalyticsReporter& Current();
    // Makes `reporter` current (nullptr: none) and returns the one that was current before.
    static AnalyticsReporter* SetCurrent(AnalyticsReporter* reporter);

    void SetEventLog(std::unique_ptr<IAnalyticsEventLog> log);
    IAnalyticsEventLog* EventLog() const { return _log.get(); }

    // `properties`, when given, are written with the report.
    void ReportLevelStarted(int level, const AnalyticsParameters* properties = nullptr);
    void ReportLevelFinished(int level, bool completed, int score, const AnalyticsParameters* properties = nullptr);
    void ReportCustomEvent(std::string_view name);
    // With `mergeFields` the library would fold the parameters into the fields it sends anyway;
    // the flag is written with the report.
    void ReportCustomEvent(std::string_view name, const AnalyticsParameters& parameters, bool mergeFields);

    // Listeners of the initialisation notice. One that subscribes after the notice is told at once.
    void SubscribeInitializationFinished(const InitializationListener& listener);
    void UnsubscribeInitializationFinished(const InitializationListener& listener);
    // Ends the initialisation: writes the notice and tells every listener. Later calls do nothing.
    void FinishInitialization(bool succeeded, bool consentGiven);
    bool IsInitialized() const { return _initialized; }

    // Stays valid while the reporter lives, so that a listener can tell whether it may still
    // unsubscribe.
    std::weak_ptr<const void> LifeToken() const { return _life; }

private:
    void Write(nlohmann::ordered_json report);

    std::unique_ptr<IAnalyticsEventLog> _log;
    bool _logFailing = false;
    SubscriberList<bool, bool> _initializationFinished;
    bool _initialized = false;
    bool _succeeded = false;
    bool _consentGiven = false;
    std::shared_ptr<const void> _life;
};

} // namespace Tarnwick::Engine
