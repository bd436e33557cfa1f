/*
 * Drives the Pavane adapter with level, custom, generic and purchase events and checks what
 * reaches the current AnalyticsReporter. The reporter appends JSON lines to an in-memory log, and
 * the tests parse those lines back and compare them whole, so an extra or missing key fails.
 * Further tests cover the adapter's initialised state and its tie to the reporter: told after
 * loading, loaded after the fact, unloaded before the notice, and outliving the reporter. In each
 * test the reporter is made current before the adapter is loaded.
 */
#include "framework/analytics/pavane/PavaneAnalyticsServicesSO.h"

#include "engine/analytics/AnalyticsReporter.h"
#include "engine/analytics/MemoryAnalyticsEventLog.h"
#include "engine/log/LogCapture.h"
#include "framework/analytics/AnalyticsParametersPool.h"
#include "framework/analytics/AnalyticsServiceSO.h"
#include "AnalyticsTestSupport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Framework::AnalyticsTesting {
namespace {

using Modules::Pavane::PavaneAnalyticsServicesSO;

// A reporter with an event log in memory, made current for the test, and the adapter at
// "analytics/Pavane.json". The reporter is made before the content, so that it outlives it.
class PavaneAnalyticsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RecordingAnalyticsServiceSO::Register(); }

    PavaneAnalyticsTest()
    {
        // The raw pointer is taken before the move, because the reporter owns the log from then
        // on; `log` is valid only while the reporter keeps it.
        auto memory = std::make_unique<Engine::MemoryAnalyticsEventLog>();
        log = memory.get();
        reporter.SetEventLog(std::move(memory));
        folder.Write("analytics/Pavane.json", R"({"$type": "PavaneAnalyticsServicesSO"})");
    }
    // This body runs before the members are destroyed, so the database unloads the adapter when
    // `reporter` is no longer current but still exists.
    ~PavaneAnalyticsTest() override { Engine::AnalyticsReporter::SetCurrent(previous); }

    PavaneAnalyticsServicesSO& Pavane() { return *database->Load<PavaneAnalyticsServicesSO>("analytics/Pavane.json"); }

    // The reports written so far, without their times.
    std::vector<nlohmann::json> Reports() const
    {
        std::vector<nlohmann::json> reports;
        for (const std::string& line : log->Lines()) {
            nlohmann::json report = nlohmann::json::parse(line);
            EXPECT_TRUE(report.contains("time")) << line;
            report.erase("time");
            // Dropped so that the tests compare events alone; a test that cares about this report
            // reads log->Lines() instead.
            if (report["report"] != "initialized") {
                reports.push_back(report);
            }
        }
        return reports;
    }

    Engine::AnalyticsReporter reporter;
    // Relies on member order: `reporter` must be constructed before its address is made current,
    // and `database` comes later, so whatever it loads finds this reporter.
    Engine::AnalyticsReporter* previous = Engine::AnalyticsReporter::SetCurrent(&reporter);
    Engine::MemoryAnalyticsEventLog* log = nullptr;
    Engine::TemporaryFolder folder;
    std::unique_ptr<Engine::AssetDatabase> database = std::make_unique<Engine::AssetDatabase>(folder.Path());
};

TEST_F(PavaneAnalyticsTest, ReportsLevelsToTheLibraryWithoutTheStage)
{
    PavaneAnalyticsServicesSO& pavane = Pavane();
    // The stage is 2 here so that a stage leaking into the report would break the exact comparison
    // below.
    pavane.LevelStart(4, 2);
    pavane.LevelComplete(4, 2);
    pavane.LevelFail(5, 0);

    EXPECT_EQ(
        Reports(),
        (std::vector<nlohmann::json>{{{"report", "levelStarted"}, {"level", 4}},
                                     {{"report", "levelFinished"}, {"level", 4}, {"completed", true}, {"score", 0}},
                                     {{"report", "levelFinished"}, {"level", 5}, {"completed", false}, {"score", 0}}}));
}

TEST_F(PavaneAnalyticsTest, ALevelCompletedThroughTheCompositeIsReportedFinished)
{
    folder.Write("analytics/Analytics.json", R"({"$type": "AnalyticsServiceSO", "_concreteServices": [
        {"Service": {"$ref": "analytics/Pavane.json"}, "CanSentProgressionEvents": true}]})");
    // The adapter is never loaded by hand here; the composite's reference brings it in, and one
    // call must yield exactly one report.
    database->Load<AnalyticsServiceSO>("analytics/Analytics.json")->LevelComplete(4, 0);

    EXPECT_EQ(Reports(),
              (std::vector<nlohmann::json>{{{"report", "levelFinished"}, {"level", 4}, {"completed", true}, {"score", 0}}}));
}

TEST_F(PavaneAnalyticsTest, ReportsCustomEventsWithTheirParametersUnmerged)
{
    PavaneAnalyticsServicesSO& pavane = Pavane();
    const AnalyticsParametersLease parameters = AnalyticsParametersPool::Rent();
    parameters->Set("level", 7);
    parameters->Set("fail_cause", "no moves");
    // Checks number formatting: 0.1F widened to double is about 0.10000000149, which would not
    // equal the 0.1 expected below, so the float has to be written in its short form.
    parameters->Set("ratio", 0.1F);
    parameters->Set("first", true);

    // Sent without parameters, so its report must carry neither "parameters" nor "mergeFields".
    pavane.CustomEvent("tap");
    pavane.CustomEvent("fail_custom", *parameters);

    const std::vector<nlohmann::json> reports = Reports();
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0], (nlohmann::json{{"report", "customEvent"}, {"name", "tap"}}));
    EXPECT_EQ(reports[1],
              (nlohmann::json{{"report", "customEvent"},
                              {"name", "fail_custom"},
                              {"parameters", {{"level", 7}, {"fail_cause", "no moves"}, {"ratio", 0.1}, {"first", true}}},
                              {"mergeFields", false}}));
    // The parameters are written in the order they were set.
    EXPECT_NE(log->Lines()[1].find(R"("parameters":{"level":7,"fail_cause":"no moves","ratio":0.1,"first":true})"),
              std::string::npos)
        << log->Lines()[1];
}

TEST_F(PavaneAnalyticsTest, UnsupportedReportsSaySoAndSendNothing)
{
    PavaneAnalyticsServicesSO& pavane = Pavane();
    Engine::LogCapture capture;
    const std::array<int, 1> ints{1};

    pavane.GenericCustomEvent("score", ints, {}, {}, {});
    pavane.PurchaseEvent("id", "EUR", 1.0F, "Pack");
    pavane.Initialize();

    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(capture.Entries(),
              (std::vector<Engine::LogEntry>{{Engine::LogLevel::Info, "generic custom event not supported"},
                                             {Engine::LogLevel::Info, "PurchaseEvent event not supported"},
                                             {Engine::LogLevel::Info, "It must be auto initialized!"}}));
}

TEST_F(PavaneAnalyticsTest, IsInitialisedOnceTheLibrarySaysSo)
{
    PavaneAnalyticsServicesSO& pavane = Pavane();
    EXPECT_FALSE(pavane.IsInitialized());
    {
        // Takes in the message that Initialize logs. What matters is the next check: calling
        // Initialize does not make the adapter initialised.
        const Engine::LogCapture capture;
        pavane.Initialize();
    }
    EXPECT_FALSE(pavane.IsInitialized());

    reporter.FinishInitialization(false, false);

    EXPECT_TRUE(pavane.IsInitialized());
}

TEST_F(PavaneAnalyticsTest, LoadedAfterTheLibraryInitialisedItIsInitialisedAtOnce)
{
    // The fixture only writes the adapter's file, so the load happens inside Pavane() below, after
    // the notice has gone out; the adapter must pick up the state while loading.
    reporter.FinishInitialization(true, true);
    EXPECT_TRUE(Pavane().IsInitialized());
}

TEST_F(PavaneAnalyticsTest, AnUnloadedAdapterIsNoLongerTold)
{
    Pavane();
    database.reset();
    // The adapter is gone; the notice must not reach it (the sanitizer would see it).
    reporter.FinishInitialization(true, true);
    // Counts raw lines, because Reports() would filter out the "initialized" report.
    EXPECT_EQ(log->Lines().size(), 1U);
}

TEST_F(PavaneAnalyticsTest, EditingKeepsAutoInitializeSet)
{
    PavaneAnalyticsServicesSO& pavane = Pavane();
    // The content file does not set the flag, so it starts false and only the edit hook turns it
    // on.
    EXPECT_FALSE(pavane.AutoInitialize());
    pavane.GetTypeInfo().RunOnEdit(pavane);
    EXPECT_TRUE(pavane.AutoInitialize());
}

// Reverses the fixture's lifetimes: the reporter dies at the end of the inner block while the
// database still holds the adapter. There is no expectation to check; the test passes if UnloadAll
// gets through without touching the dead reporter.
TEST(PavaneAnalyticsReporterTest, AnAdapterOutlivingItsReporterLeavesItAlone)
{
    RecordingAnalyticsServiceSO::Register();
    Engine::TemporaryFolder folder;
    folder.Write("analytics/Pavane.json", R"({"$type": "PavaneAnalyticsServicesSO"})");
    Engine::AssetDatabase database(folder.Path());
    {
        Engine::AnalyticsReporter reporter;
        Engine::AnalyticsReporter* previous = Engine::AnalyticsReporter::SetCurrent(&reporter);
        database.Load<PavaneAnalyticsServicesSO>("analytics/Pavane.json");
        Engine::AnalyticsReporter::SetCurrent(previous);
    }
    database.UnloadAll();
}

} // namespace
} // namespace Tarnwick::Framework::AnalyticsTesting
