/*
 * Checks the JSON lines a reporter hands to its event log, and how it deals with listeners,
 * failing logs and its own lifetime. The fixture gives the reporter a log in memory and keeps a
 * raw pointer to it; a test reports something, then Report parses a stored line for comparison.
 * Tests of a failing or absent log replace that log and watch the messages in a LogCapture
 * instead. The last test does without the fixture because it needs a reporter that ends inside the
 * test body.
 */
#include "engine/analytics/AnalyticsReporter.h"

#include "engine/analytics/MemoryAnalyticsEventLog.h"
#include "engine/log/LogCapture.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// A log that refuses lines while `failing` is set.
class FailingLog final : public IAnalyticsEventLog {
public:
    bool Append(std::string_view line) override
    {
        if (failing) {
            return false;
        }
        // Stores a copy, since the characters behind the view need not outlive the call.
        lines.emplace_back(line);
        return true;
    }
    std::string_view LastError() const override { return "the disk is full"; }

    bool failing = true;
    std::vector<std::string> lines;
};

class AnalyticsReporterTest : public ::testing::Test {
protected:
    AnalyticsReporterTest()
    {
        auto memory = std::make_unique<MemoryAnalyticsEventLog>();
        // Taken before the move, as the reporter owns the log from then on. The pointer holds only
        // while the reporter keeps this log, so a test that sets another one must not read it.
        log = memory.get();
        reporter.SetEventLog(std::move(memory));
    }

    // The report of line `index` without its time, after checking the time's form.
    nlohmann::json Report(std::size_t index) const
    {
        // at throws for a line that was not written, which fails the test instead of reading past
        // the end.
        nlohmann::json report = nlohmann::json::parse(log->Lines().at(index));
        const std::string time = report.at("time").get<std::string>();
        EXPECT_TRUE(std::regex_match(time, std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ)"))) << time;
        // The time differs from run to run; without it the rest can be compared exactly, so
        // missing and extra members show up too.
        report.erase("time");
        return report;
    }

    AnalyticsReporter reporter;
    MemoryAnalyticsEventLog* log = nullptr;
};

TEST_F(AnalyticsReporterTest, WritesEachReportAsOneJsonLine)
{
    AnalyticsParameters properties;
    properties.Set("mode", "daily");

    reporter.ReportLevelStarted(4);
    reporter.ReportLevelFinished(4, true, 120, &properties);
    reporter.ReportCustomEvent("tap");

    ASSERT_EQ(log->Lines().size(), 3U);
    EXPECT_EQ(Report(0), (nlohmann::json{{"report", "levelStarted"}, {"level", 4}}));
    EXPECT_EQ(Report(1),
              (nlohmann::json{{"report", "levelFinished"},
                              {"level", 4},
                              {"completed", true},
                              {"score", 120},
                              {"properties", {{"mode", "daily"}}}}));
    EXPECT_EQ(Report(2), (nlohmann::json{{"report", "customEvent"}, {"name", "tap"}}));
    // The time comes first, the kind of report second.
    EXPECT_EQ(log->Lines()[0].rfind(R"({"time":")", 0), 0U) << log->Lines()[0];
    // Checked on the raw text, since nlohmann::json sorts object members when parsing and would
    // hide their order.
    EXPECT_NE(log->Lines()[0].find(R"(Z","report":"levelStarted","level":4})"), std::string::npos) << log->Lines()[0];
}

TEST_F(AnalyticsReporterTest, TextsThatAreNotUtf8AreWrittenReplaced)
{
    AnalyticsParameters parameters;
    // The space after \xff ends the escape; without it the b of byte would be read as one more hex
    // digit.
    parameters.Set("cause", std::string_view("bad \xff byte"));

    // A lone \xff is not valid UTF-8, and the final \xc3 lacks its second byte. Both become
    // U+FFFD, the bytes EF BF BD. By default nlohmann's dump throws on such text, so a report with
    // it would otherwise be lost.
    reporter.ReportCustomEvent("odd \xc3", parameters, true);

    ASSERT_EQ(log->Lines().size(), 1U);
    const nlohmann::json report = Report(0);
    EXPECT_EQ(report["name"], "odd \xEF\xBF\xBD");
    EXPECT_EQ(report["parameters"]["cause"], "bad \xEF\xBF\xBD byte");
    EXPECT_EQ(report["mergeFields"], true);
}

TEST_F(AnalyticsReporterTest, TellsListenersOnceInitialisedAndLateOnesAtOnce)
{
    std::vector<std::string> heard;
    const auto early = AnalyticsReporter::InitializationListener::FromCallable([&](bool succeeded, bool consentGiven) {
        heard.push_back("early " + std::to_string(succeeded) + std::to_string(consentGiven));
    });
    const auto removed = AnalyticsReporter::InitializationListener::FromCallable(
        [&](bool, bool) { heard.push_back("removed"); });
    reporter.SubscribeInitializationFinished(early);
    reporter.SubscribeInitializationFinished(removed);
    reporter.UnsubscribeInitializationFinished(removed);
    EXPECT_FALSE(reporter.IsInitialized());

    reporter.FinishInitialization(true, false);
    // The first outcome stands: this second call reaches no listener and writes no line, and the
    // late listener still hears true and false.
    reporter.FinishInitialization(false, false);
    reporter.SubscribeInitializationFinished(
        AnalyticsReporter::InitializationListener::FromCallable([&](bool succeeded, bool consentGiven) {
            heard.push_back("late " + std::to_string(succeeded) + std::to_string(consentGiven));
        }));

    EXPECT_TRUE(reporter.IsInitialized());
    // The digits are the two flags side by side: 10 means succeeded 1 and consentGiven 0.
    EXPECT_EQ(heard, (std::vector<std::string>{"early 10", "late 10"}));
    ASSERT_EQ(log->Lines().size(), 1U);
    EXPECT_EQ(Report(0), (nlohmann::json{{"report", "initialized"}, {"succeeded", true}, {"consentGiven", false}}));
}

TEST_F(AnalyticsReporterTest, AFailingLogIsReportedOnceUntilItRecovers)
{
    auto failing = std::make_unique<FailingLog>();
    // Kept so that the test can switch the failure on and off after the reporter has taken
    // ownership.
    FailingLog* broken = failing.get();
    reporter.SetEventLog(std::move(failing));
    LogCapture capture;

    reporter.ReportLevelStarted(1);
    reporter.ReportLevelStarted(2);
    EXPECT_EQ(capture.CountOf(LogLevel::Error), 1U);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "the disk is full"));

    // A line that goes through ends the silence: levels 1 and 2 give one error between them, level
    // 3 is stored, and level 4 gives the second error.
    broken->failing = false;
    reporter.ReportLevelStarted(3);
    broken->failing = true;
    reporter.ReportLevelStarted(4);
    EXPECT_EQ(capture.CountOf(LogLevel::Error), 2U);
    EXPECT_EQ(broken->lines.size(), 1U);
}

TEST_F(AnalyticsReporterTest, WithoutALogReportsGoNowhere)
{
    reporter.SetEventLog(nullptr);
    LogCapture capture;
    reporter.ReportLevelStarted(1);
    reporter.FinishInitialization(true, true);
    // Having no log is a valid setting, so nothing is reported as an error and initialization
    // still completes.
    EXPECT_TRUE(capture.Entries().empty());
    EXPECT_TRUE(reporter.IsInitialized());
}

TEST(AnalyticsReporterCurrentTest, TheCurrentReporterStopsBeingCurrentWhenItGoes)
{
    // With no reporter set, Current still returns an object, yet SetCurrent below gives null as
    // the previous one: the fallback does not count as set. This needs earlier tests to have left
    // no reporter current.
    AnalyticsReporter& fallback = AnalyticsReporter::Current();
    // Weak, so that holding it does not itself keep the token alive.
    std::weak_ptr<const void> life;
    {
        AnalyticsReporter reporter;
        AnalyticsReporter* previous = AnalyticsReporter::SetCurrent(&reporter);
        EXPECT_EQ(&AnalyticsReporter::Current(), &reporter);
        life = reporter.LifeToken();
        EXPECT_FALSE(life.expired());
        EXPECT_EQ(previous, nullptr);
    }
    EXPECT_TRUE(life.expired());
    EXPECT_EQ(&AnalyticsReporter::Current(), &fallback);
}

} // namespace
} // namespace Tarnwick::Engine
