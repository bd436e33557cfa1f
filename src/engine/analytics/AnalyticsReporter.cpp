/*
 * Turns each report into a JSON object stamped with the time and its kind, adds the fields of that
 * kind, and passes it to Write, which sends it to the event log as a single line. Initialisation
 * happens once: its result is stored, written and announced, and listeners that come later are
 * answered from the stored result. The reporter in use is a plain pointer that the class does not
 * own.
 */
#include "engine/analytics/AnalyticsReporter.h"

#include "engine/analytics/AnalyticsValueFormat.h"
#include "engine/log/DebugLog.h"

#include <chrono>
#include <ctime>
#include <string>
#include <utility>

namespace Tarnwick::Engine {

namespace {
AnalyticsReporter* current = nullptr;

// Formats the time to whole seconds; a text such as 2024-05-01T09:30:12Z takes 20 characters and a
// terminator, well within the buffer.
std::string UtcNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// Starts every report with the same two fields. The JSON type keeps insertion order, so they stand
// first on the line and the caller's fields follow as they are added.
nlohmann::ordered_json Report(const char* kind)
{
    nlohmann::ordered_json report;
    report["time"] = UtcNow();
    report["report"] = kind;
    return report;
}

nlohmann::ordered_json ParametersJson(const AnalyticsParameters& parameters)
{
    // Made an object explicitly, because a default JSON value is null and an empty parameter set
    // would then be written as null instead of {}.
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const AnalyticsParameters::Entry& entry : parameters) {
        object[entry.key] = AnalyticsValueFormat::Json(entry.value);
    }
    return object;
}

void AddProperties(nlohmann::ordered_json& report, const AnalyticsParameters* properties)
{
    // A null pointer leaves the field out altogether, while an empty set is still written as an
    // empty object.
    if (properties != nullptr) {
        report["properties"] = ParametersJson(*properties);
    }
}
} // namespace

// The value behind _life is never read; only its lifetime counts. As the last member it is
// destroyed first, so tokens expire before the listener list goes away.
AnalyticsReporter::AnalyticsReporter() : _life(std::make_shared<int>(0)) {}

AnalyticsReporter::AnalyticsReporter(std::unique_ptr<IAnalyticsEventLog> log) : AnalyticsReporter()
{
    _log = std::move(log);
}

AnalyticsReporter::~AnalyticsReporter()
{
    // Another reporter may have been made current since, and that one must stay.
    if (current == this) {
        current = nullptr;
    }
}

AnalyticsReporter& AnalyticsReporter::Current()
{
    static AnalyticsReporter fallback;
    return current != nullptr ? *current : fallback;
}

AnalyticsReporter* AnalyticsReporter::SetCurrent(AnalyticsReporter* reporter)
{
    // Returning the previous reporter lets a caller put it back when done.
    return std::exchange(current, reporter);
}

void AnalyticsReporter::SetEventLog(std::unique_ptr<IAnalyticsEventLog> log)
{
    _log = std::move(log);
    // A new log starts with a clean record, so its first failure is logged even if the old log was
    // failing.
    _logFailing = false;
}

void AnalyticsReporter::Write(nlohmann::ordered_json report)
{
    if (!_log) {
        return;
    }
    // Indent -1 puts everything on one line, and line breaks inside texts are escaped, which the
    // log's one-line rule needs. The replace handler matters because the default one throws on
    // invalid UTF-8.
    const std::string line = report.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (_log->Append(line)) {
        _logFailing = false;
        return;
    }
    // Only the change from working to failing is logged: with results fail, fail, keep, fail, the
    // debug log gets two errors, for the first and the last.
    if (!_logFailing) {
        _logFailing = true;
        DebugLog::LogError("analytics: a report could not be written to the event log: " + std::string(_log->LastError()));
    }
}

void AnalyticsReporter::ReportLevelStarted(int level, const AnalyticsParameters* properties)
{
    nlohmann::ordered_json report = Report("levelStarted");
    report["level"] = level;
    AddProperties(report, properties);
    Write(std::move(report));
}

void AnalyticsReporter::ReportLevelFinished(int level, bool completed, int score, const AnalyticsParameters* properties)
{
    nlohmann::ordered_json report = Report("levelFinished");
    report["level"] = level;
    report["completed"] = completed;
    report["score"] = score;
    AddProperties(report, properties);
    Write(std::move(report));
}

void AnalyticsReporter::ReportCustomEvent(std::string_view name)
{
    nlohmann::ordered_json report = Report("customEvent");
    report["name"] = name;
    Write(std::move(report));
}

void AnalyticsReporter::ReportCustomEvent(std::string_view name, const AnalyticsParameters& parameters, bool mergeFields)
{
    nlohmann::ordered_json report = Report("customEvent");
    report["name"] = name;
    report["parameters"] = ParametersJson(parameters);
    report["mergeFields"] = mergeFields;
    Write(std::move(report));
}

void AnalyticsReporter::SubscribeInitializationFinished(const InitializationListener& listener)
{
    // Added to the list even when the notice has already gone out; the stored result is then
    // passed on before this call returns.
    _initializationFinished.Add(listener);
    if (_initialized) {
        listener(_succeeded, _consentGiven);
    }
}

void AnalyticsReporter::UnsubscribeInitializationFinished(const InitializationListener& listener)
{
    _initializationFinished.Remove(listener);
}

void AnalyticsReporter::FinishInitialization(bool succeeded, bool consentGiven)
{
    if (_initialized) {
        return;
    }
    // The state is set before listeners run, so one that asks IsInitialized or calls back into
    // FinishInitialization sees it as finished.
    _initialized = true;
    _succeeded = succeeded;
    _consentGiven = consentGiven;
    nlohmann::ordered_json report = Report("initialized");
    report["succeeded"] = succeeded;
    report["consentGiven"] = consentGiven;
    Write(std::move(report));
    _initializationFinished.Invoke(succeeded, consentGiven);
}

} // namespace Tarnwick::Engine
