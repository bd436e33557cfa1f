/*
 * Checks that AdResultAnalyticsCommandSO turns an ad result into an analytics event when the
 * result's status equals its filter. The tests write a command as JSON, execute it with a result
 * directly or through a result channel, and compare the text lines kept by a recording back-end.
 * The level in those lines comes from a level service that reads the current store, so the store
 * is filled before any command runs.
 */
#include "framework/ads/AdResultAnalyticsCommandSO.h"

#include "framework/ads/AdResultEventSO.h"

#include "framework/analytics/RecordingAnalyticsServiceSO.h"
#include "AdsTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Framework::AdsTesting {
namespace {

// Ad reports sent to a recording analytics back-end, on level 3.
class AdResultAnalyticsCommandTest : public AdsTest {
protected:
    // A static of this name hides the one in the base, and GoogleTest calls just this one, so the
    // base version has to be called here for the ads types to be registered.
    static void SetUpTestSuite()
    {
        AdsTest::SetUpTestSuite();
        AnalyticsTesting::RecordingAnalyticsServiceSO::Register();
    }

    void SetUp() override
    {
        AdsTest::SetUp();
        Write("analytics/Backend.json", R"({"$type": "TestRecordingAnalyticsServiceSO"})");
        Write("services/Level.json", R"({"$type": "LevelServiceSO"})");
        // The level service reads this key, which is where "level=3" in the expected reports comes
        // from.
        store.SetInt("LEVEL", 3);
    }

    // Returns the list inside the loaded back-end, so clearing it through this reference resets
    // what the commands report into.
    Strings& Reports() { return Load<AnalyticsTesting::RecordingAnalyticsServiceSO>("analytics/Backend.json")->reports; }
};

TEST_F(AdResultAnalyticsCommandTest, ReportsOnlyResultsOfItsStatus)
{
    struct Case {
        // A JSON fragment that is either empty or ends in a comma, as more members are appended
        // after it.
        const char* members;
        AdsResultStatus status;
        Strings reports;
    };
    const std::string level = R"("_levelService": {"$ref": "services/Level.json"}, )";
    const std::string analytics = R"("_analyticsService": {"$ref": "analytics/Backend.json"})";
    const Case cases[] = {
        {R"("_statusFilter": "Success", )", AdsResultStatus::Success, {R"(CustomEvent adRequest location="A" level=3)"}},
        {R"("_statusFilter": "Success", )", AdsResultStatus::Close, {}},
        {R"("_statusFilter": "Close", )", AdsResultStatus::Success, {}},
        // The filter's default is Open.
        {"", AdsResultStatus::Open, {R"(CustomEvent adRequest location="A" level=3)"}},
        {"", AdsResultStatus::Complete, {}},
        {R"("_statusFilter": "Complete", "_eventName": "rv_done", )", AdsResultStatus::Complete,
         {R"(CustomEvent rv_done location="A" level=3)"}},
    };
    int files = 0;
    for (const Case& c : cases) {
        // Each case writes a new path, Report1.json, Report2.json and so on, so that it loads its
        // own command and not one loaded for an earlier case.
        const std::string path = "commands/Report" + std::to_string(++files) + ".json";
        Write(path, R"({"$type": "AdResultAnalyticsCommandSO", )" + std::string(c.members) + level + analytics + "}");
        Reports().clear();
        Load<AdResultAnalyticsCommandSO>(path)->Execute(AdsResult("A", "net", "video", c.status, 0.5));
        EXPECT_EQ(Reports(), c.reports) << path << " with " << StatusName(c.status);
    }
}

TEST_F(AdResultAnalyticsCommandTest, WithoutALevelServiceTheLevelIsMinusOne)
{
    Write("commands/NoLevel.json", R"({"$type": "AdResultAnalyticsCommandSO", "_statusFilter": "Fail",
        "_analyticsService": {"$ref": "analytics/Backend.json"}})");
    // The last argument of FromStatus is the placement, which appears as the location in the
    // report.
    Load<AdResultAnalyticsCommandSO>("commands/NoLevel.json")->Execute(AdsResult::FromStatus(AdsResultStatus::Fail, "x", "menu"));
    EXPECT_EQ(Reports(), Strings{R"(CustomEvent adRequest location="menu" level=-1)"});
}

TEST_F(AdResultAnalyticsCommandTest, WithoutAnAnalyticsServiceNothingIsSent)
{
    Write("commands/Silent.json", R"({"$type": "AdResultAnalyticsCommandSO",
        "_levelService": {"$ref": "services/Level.json"}})");
    // Open matches the default filter, so the result gets past the status check and the absent
    // analytics service is what stops the report.
    Load<AdResultAnalyticsCommandSO>("commands/Silent.json")->Execute(AdsResult::FromStatus(AdsResultStatus::Open, "x", "A"));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(AdResultAnalyticsCommandTest, TheResultChannelFeedsTheReportThroughContent)
{
    Write("commands/Report.json", R"({"$type": "AdResultAnalyticsCommandSO", "_statusFilter": "Complete",
        "_levelService": {"$ref": "services/Level.json"}, "_analyticsService": {"$ref": "analytics/Backend.json"}})");
    Write("events/AdResult.json", R"({"$type": "AdResultEventSO", "onDispatchWithData": {"entries": [
        {"target": {"$ref": "commands/Report.json"}, "method": "Execute", "mode": "payload"}]}})");
    AdResultEventSO& channel = *Load<AdResultEventSO>("events/AdResult.json");
    // Both results reach the command through the channel's payload binding; the filter drops Close
    // and lets Complete through, leaving one report.
    channel.Dispatch(AdsResult::FromStatus(AdsResultStatus::Close, "rv", "shop"));
    channel.Dispatch(AdsResult::FromStatus(AdsResultStatus::Complete, "rv", "shop"));
    EXPECT_EQ(Reports(), Strings{R"(CustomEvent adRequest location="shop" level=3)"});
}

} // namespace
} // namespace Tarnwick::Framework::AdsTesting
