/*
 * Runs two content-driven commands that send custom analytics events and checks what reaches a
 * recording back-end. Each call goes from the command through the composite analytics service and
 * its custom-event gate to back-end A, whose report list the tests compare as text. One command
 * adds its text and the current level as parameters, the other uses its text as the event name.
 */
#include "framework/analytics/CustomAnalyticsEventWithParametersCommandSO.h"
#include "framework/analytics/CustomEventAnalyticsCommandSO.h"

#include "framework/commands/GameCommandSO.h"
#include "AnalyticsTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::AnalyticsTesting {
namespace {

// An analytics service passing custom events to back-end A, a level service, and the two
// commands wired to them.
class AnalyticsCommandsTest : public AnalyticsTest {
protected:
    void SetUp() override
    {
        // The base writes the back-end files that the analytics file below refers to.
        AnalyticsTest::SetUp();
        Write("services/Level.json", R"({"$type": "LevelServiceSO"})");
        Write("analytics/Analytics.json", Composite({Config("backends/A.json", R"("CanSentCustomEvents": true)")}));
        // No parameter name is given, so reports from this command show the default one, "data".
        Write("commands/Tutorial.json", R"({"$type": "CustomAnalyticsEventWithParametersCommandSO", "_eventName": "tutorial",
            "_levelServiceSO": {"$ref": "services/Level.json"},
            "_analyticsService": {"$ref": "analytics/Analytics.json"}})");
        Write("commands/Named.json",
              R"({"$type": "CustomEventAnalyticsCommandSO", "_analyticsService": {"$ref": "analytics/Analytics.json"}})");
        // This stored value is the source of the "level=6" in the expected reports.
        store.SetInt("LEVEL", 6);
    }
};

TEST_F(AnalyticsCommandsTest, ParametersCommandSendsItsTextAndTheLevel)
{
    Load<CustomAnalyticsEventWithParametersCommandSO>("commands/Tutorial.json")->Execute("step 2");
    // Backend loads A by path again and relies on getting the same object the service reported to.
    EXPECT_EQ(Backend("A").reports, Strings{R"(CustomEvent tutorial data="step 2" level=6)"});
}

TEST_F(AnalyticsCommandsTest, ParametersCommandTakesItsParameterNameFromContent)
{
    Write("commands/Shop.json", R"({"$type": "CustomAnalyticsEventWithParametersCommandSO", "_eventName": "shop",
        "_parameterName": "item", "_levelServiceSO": {"$ref": "services/Level.json"},
        "_analyticsService": {"$ref": "analytics/Analytics.json"}})");
    Load<CustomAnalyticsEventWithParametersCommandSO>("commands/Shop.json")->Execute("hammer");
    EXPECT_EQ(Backend("A").reports, Strings{R"(CustomEvent shop item="hammer" level=6)"});
}

TEST_F(AnalyticsCommandsTest, ParametersCommandWithAnEmptyTextSendsNothing)
{
    // An empty text drops the whole event, level included, and does not send it with an empty
    // parameter.
    Load<CustomAnalyticsEventWithParametersCommandSO>("commands/Tutorial.json")->Execute("");
    EXPECT_TRUE(Backend("A").reports.empty());
}

TEST_F(AnalyticsCommandsTest, NamedCommandSendsTheEventItIsGiven)
{
    Engine::Ref<CustomEventAnalyticsCommandSO> named = Load<CustomEventAnalyticsCommandSO>("commands/Named.json");
    named->Execute("open_settings");
    named->Execute("close_settings");
    EXPECT_EQ(Backend("A").reports, (Strings{"CustomEvent open_settings", "CustomEvent close_settings"}));
}

TEST_F(AnalyticsCommandsTest, ContentRunsTheCommandsWithTheirTexts)
{
    // Each entry hands its string value to the method it names, and the entries run in list order:
    // "win" becomes an event name, then "done" becomes the data of the tutorial event.
    Write("commands/Run.json", R"({"$type": "GameCommandSO", "_onExecute": {"entries": [
        {"target": {"$ref": "commands/Named.json"}, "method": "Execute", "mode": "string", "value": "win"},
        {"target": {"$ref": "commands/Tutorial.json"}, "method": "Execute", "mode": "string", "value": "done"}]}})");
    Load<GameCommandSO>("commands/Run.json")->Execute();
    EXPECT_EQ(Backend("A").reports, (Strings{"CustomEvent win", R"(CustomEvent tutorial data="done" level=6)"}));
}

TEST_F(AnalyticsCommandsTest, MissingServicesFailTheCall)
{
    // Each of the three files leaves out one reference that its command needs. Loading them
    // succeeds; it is Execute that throws.
    Write("commands/NoLevel.json", R"({"$type": "CustomAnalyticsEventWithParametersCommandSO",
        "_analyticsService": {"$ref": "analytics/Analytics.json"}})");
    Write("commands/NoAnalytics.json",
          R"({"$type": "CustomAnalyticsEventWithParametersCommandSO", "_levelServiceSO": {"$ref": "services/Level.json"}})");
    Write("commands/NamedAlone.json", R"({"$type": "CustomEventAnalyticsCommandSO"})");

    EXPECT_THROW(Load<CustomAnalyticsEventWithParametersCommandSO>("commands/NoLevel.json")->Execute("x"), std::logic_error);
    EXPECT_THROW(Load<CustomAnalyticsEventWithParametersCommandSO>("commands/NoAnalytics.json")->Execute("x"),
                 std::logic_error);
    EXPECT_THROW(Load<CustomEventAnalyticsCommandSO>("commands/NamedAlone.json")->Execute("x"), std::logic_error);
    // The command without a level service does have working analytics, so an empty list shows that
    // it failed before sending anything, not after a report without a level.
    EXPECT_TRUE(Backend("A").reports.empty());
}

} // namespace
} // namespace Tarnwick::Framework::AnalyticsTesting
