/*
 * Runs the level-fail command against a recording analytics back-end and compares the exact event
 * text it receives. The fixture writes the level service, an analytics composite and the command
 * as JSON, and loading the command resolves its references to the two services. Execute then
 * combines the stored level with the cause it is given into one custom event. Leaving out either
 * service must make Execute throw without reporting anything.
 */
#include "game/analytics/LevelFailAnalyticsCommandSO.h"

#include "framework/analytics/AnalyticsTestSupport.h"
#include "game/analytics/GameAnalyticsTypes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Game {
namespace {

using Framework::AnalyticsTesting::Strings;

// The failure report wired to an analytics service whose back-end A takes custom events, and to
// a level service.
class LevelFailAnalyticsCommandTest : public Framework::AnalyticsTesting::AnalyticsTest {
protected:
    // Runs once before the suite's first test. The game's types must be registered before a load,
    // because the JSON names them by their "$type" string.
    static void SetUpTestSuite()
    {
        AnalyticsTest::SetUpTestSuite();
        RegisterGameAnalyticsTypes();
    }

    void SetUp() override
    {
        AnalyticsTest::SetUp();
        Write("services/Level.json", R"({"$type": "LevelServiceSO"})");
        Write("analytics/Analytics.json", Composite({Config("backends/A.json", R"("CanSentCustomEvents": true)")}));
    }

    // Splices `extra` in just before the closing brace, so it must be empty or start with a comma,
    // as `, "_eventName": "lost"` does.
    LevelFailAnalyticsCommandSO& Command(const std::string& extra = "")
    {
        Write("commands/Fail.json",
              R"({"$type": "LevelFailAnalyticsCommandSO", "_analyticsService":
            {"$ref": "analytics/Analytics.json"}, "_levelService": {"$ref": "services/Level.json"})" +
                  extra + "}");
        return *Load<LevelFailAnalyticsCommandSO>("commands/Fail.json");
    }
};

TEST_F(LevelFailAnalyticsCommandTest, ReportsTheLevelAndTheCauseAndNothingElse)
{
    store.SetInt("LEVEL", 7);
    Command().Execute("out of moves");
    // The whole list is compared, so a second event or an additional parameter would fail here as
    // well.
    EXPECT_EQ(Backend("A").reports, Strings{R"(CustomEvent fail_custom level=7 fail_cause="out of moves")"});
}

TEST_F(LevelFailAnalyticsCommandTest, OnAFreshStoreTheLevelIsTheStarterLevel)
{
    // Nothing has written LEVEL, so level 1 is the fallback. An empty cause is still sent, as an
    // empty quoted string.
    Command(R"(, "_eventName": "lost")").Execute("");
    EXPECT_EQ(Backend("A").reports, Strings{R"(CustomEvent lost level=1 fail_cause="")"});
    EXPECT_STREQ(LevelFailAnalyticsCommandSO::LEVEL, "level");
    EXPECT_STREQ(LevelFailAnalyticsCommandSO::FAIL_CAUSE, "fail_cause");
}

TEST_F(LevelFailAnalyticsCommandTest, AMissingServiceFailsTheCall)
{
    Write("commands/NoLevel.json",
          R"({"$type": "LevelFailAnalyticsCommandSO", "_analyticsService": {"$ref": "analytics/Analytics.json"}})");
    Write("commands/NoAnalytics.json",
          R"({"$type": "LevelFailAnalyticsCommandSO", "_levelService": {"$ref": "services/Level.json"}})");
    EXPECT_THROW(Load<LevelFailAnalyticsCommandSO>("commands/NoLevel.json")->Execute("x"), std::logic_error);
    EXPECT_THROW(Load<LevelFailAnalyticsCommandSO>("commands/NoAnalytics.json")->Execute("x"), std::logic_error);
    // Neither failed call may leave a partial event behind.
    EXPECT_TRUE(Backend("A").reports.empty());
}

} // namespace
} // namespace Tarnwick::Game
