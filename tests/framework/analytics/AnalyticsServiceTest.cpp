/*
 * Checks how a composite analytics service spreads reports over its back-ends and how it starts
 * them up. A test writes the service file with its entries, loads it, sends reports and reads what
 * the recording back-ends noted, in order. The gate cases share one fixed run of reports, so each
 * case differs just in the gates of back-end A and the reports expected there. Further tests cover
 * broken entries, services that contain themselves, and the rules for initialising and for asking
 * whether that has happened.
 */
#include "framework/analytics/AnalyticsServiceSO.h"

#include "engine/log/LogCapture.h"
#include "framework/analytics/AnalyticsParametersPool.h"
#include "AnalyticsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::AnalyticsTesting {
namespace {

// One of each report, in this order.
void SendOneOfEach(AnalyticsServiceSO& analytics)
{
    analytics.LevelStart(4, 0);
    analytics.LevelComplete(4, 0);
    analytics.LevelFail(4, 0);
    analytics.LevelProgression(LevelProgressionData{ProgressionType::Completed, ProgressionType::None, 5, 1, 4, 1});
    // This name is used for a plain and a generic custom event, so that one ignored name has to
    // drop both, while "keep" below has to survive.
    analytics.CustomEvent("skip");
    {
        // The inner block returns the parameter set to the pool as soon as the event is sent.
        const AnalyticsParametersLease parameters = AnalyticsParametersPool::Rent();
        parameters->Set("level", 4);
        analytics.CustomEvent("keep", *parameters);
    }
    const std::array<int, 1> ints{1};
    analytics.GenericCustomEvent("skip", ints, {}, {}, {});
    analytics.PurchaseEvent("gems_10", "EUR", 1.5F, "Gems");
}

// The expected texts are grouped by the gate that lets them through, and each group keeps the
// order of SendOneOfEach. A report added there needs its text here. Generic events belong to the
// custom gate.
const Strings LevelReports{"LevelStart 4 0", "LevelComplete 4 0", "LevelFail 4 0", "LevelProgression 5"};
const Strings CustomReports{"CustomEvent skip", "CustomEvent keep level=4", "Generic skip ints=1 strings= floats= bools="};
const Strings PurchaseReports{"Purchase gems_10 EUR 1.5 Gems"};

// Keeps the order of the parts, so callers must list them in the order the reports are sent.
Strings Join(std::initializer_list<Strings> parts)
{
    Strings all;
    for (const Strings& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// One set of gate members for back-end A, with the reports that should get past them.
struct GateCase {
    const char* name;
    std::string gates;
    Strings expected;
};

// GoogleTest finds this overload through the namespace of its argument and prints the case's name
// in failure messages.
void PrintTo(const GateCase& gate, std::ostream* out)
{
    *out << gate.name;
}

class AnalyticsGateTest : public AnalyticsTest, public ::testing::WithParamInterface<GateCase> {};

// Back-end A has the case's gates; B, listed after it, lets everything through.
TEST_P(AnalyticsGateTest, EachBackEndReceivesWhatItsGateLetsThrough)
{
    // A comes first, so a report it refuses must still travel on to B.
    Write("analytics/Analytics.json",
          Composite({Config("backends/A.json", GetParam().gates), Config("backends/B.json", AllGates)}));

    SendOneOfEach(*Load<AnalyticsServiceSO>("analytics/Analytics.json"));

    EXPECT_EQ(Backend("A").reports, GetParam().expected);
    EXPECT_EQ(Backend("B").reports, Join({LevelReports, CustomReports, PurchaseReports}));
}

// A gate that is not mentioned is closed, as NoneOpen shows. With "skip" ignored, the custom group
// shrinks from three reports to the one named "keep". The exact-match case tries a different
// capital, a part of "keep" and a trailing space, and none of them may drop anything. Ignoring
// names does not open a gate either, so the last case yields level reports alone.
INSTANTIATE_TEST_SUITE_P(
    Gates, AnalyticsGateTest,
    ::testing::Values(GateCase{"AllOpen", AllGates, Join({LevelReports, CustomReports, PurchaseReports})},
                      GateCase{"NoneOpen", "", {}},
                      GateCase{"ProgressionOnly", R"("CanSentProgressionEvents": true)", LevelReports},
                      GateCase{"CustomOnly", R"("CanSentCustomEvents": true)", CustomReports},
                      GateCase{"PurchaseOnly", R"("CanSentPurchaseEvent": true)", PurchaseReports},
                      GateCase{"IgnoredNamesDropCustomAndGenericReportsOfThatName",
                               R"("CanSentCustomEvents": true, "IgnoredEvents": ["skip"])",
                               {"CustomEvent keep level=4"}},
                      GateCase{"IgnoredNamesMatchExactly",
                               R"("CanSentCustomEvents": true, "IgnoredEvents": ["Skip", "kee", "skip "])", CustomReports},
                      GateCase{"AnEmptyIgnoredListIgnoresNothing", R"("CanSentCustomEvents": true, "IgnoredEvents": [])",
                               CustomReports},
                      GateCase{"IgnoredNamesNeedTheCustomGate",
                               R"("CanSentProgressionEvents": true, "IgnoredEvents": ["skip"])", LevelReports}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.name; });

TEST_F(AnalyticsTest, AnEntryWithoutABackEndIsSkippedWithAnError)
{
    // The entry without a service stands in the middle, so B shows that the loop goes on past it.
    // Its position, counted from zero, is the 1 in the expected message.
    Write("analytics/Analytics.json",
          Composite({Config("backends/A.json", AllGates), R"({"CanSentCustomEvents": true})",
                     Config("backends/B.json", AllGates)}));
    Engine::Ref<AnalyticsServiceSO> analytics = Load<AnalyticsServiceSO>("analytics/Analytics.json");
    // Capturing starts after the load, so the error found below comes from sending the report.
    Engine::LogCapture log;

    analytics->CustomEvent("keep");

    EXPECT_EQ(Backend("A").reports, Strings{"CustomEvent keep"});
    EXPECT_EQ(Backend("B").reports, Strings{"CustomEvent keep"});
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_concreteServices[1] has no Service"));
}

TEST_F(AnalyticsTest, BackEndsThatLeadBackToTheServiceFailNamingIt)
{
    // The service lists itself second, so A has received the report by the time the loop is
    // noticed.
    Write("analytics/Analytics.json",
          Composite({Config("backends/A.json", AllGates), Config("analytics/Analytics.json", AllGates)}));
    Engine::Ref<AnalyticsServiceSO> analytics = Load<AnalyticsServiceSO>("analytics/Analytics.json");

    // The exception is caught by hand because its message has to name the service file, which a
    // plain EXPECT_THROW would not check.
    try {
        analytics->LevelStart(1, 0);
        ADD_FAILURE() << "a service among its own back-ends reported";
    } catch (const std::logic_error& error) {
        EXPECT_NE(std::string(error.what()).find("analytics/Analytics.json"), std::string::npos) << error.what();
    }
    // The service is not left marked busy.
    EXPECT_THROW(analytics->LevelStart(2, 0), std::logic_error);
    // Both calls reached A. The second one got as far as the first, so the throw left no state
    // behind that blocks later reports.
    EXPECT_EQ(Backend("A").reports, (Strings{"LevelStart 1 0", "LevelStart 2 0"}));
}

TEST_F(AnalyticsTest, InitializeLeavesBackEndsThatInitialiseThemselvesAlone)
{
    // Replaces the plain file from SetUp, and has to do so before anything loads B.
    Write("backends/B.json", R"({"$type": "TestRecordingAnalyticsServiceSO", "_autoInitialize": true})");
    Write("analytics/Analytics.json", Composite({Config("backends/A.json", ""), Config("backends/B.json", "")}));
    Engine::Ref<AnalyticsServiceSO> analytics = Load<AnalyticsServiceSO>("analytics/Analytics.json");
    EXPECT_TRUE(Backend("A").reports.empty());
    Engine::LogCapture log;

    analytics->Initialize();

    EXPECT_EQ(Backend("A").reports, Strings{"Initialize"});
    EXPECT_TRUE(Backend("B").reports.empty());
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Info, "Try Init Analytics TestRecordingAnalyticsServiceSO \"A\" (backends/A.json)"));
    // The attempt is logged for both back-ends, but the actual initialising for A alone, as the
    // next two checks show.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Try Init Analytics TestRecordingAnalyticsServiceSO \"B\""));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Initializing Analytics TestRecordingAnalyticsServiceSO \"A\""));
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Info, "Initializing Analytics TestRecordingAnalyticsServiceSO \"B\""));
}

TEST_F(AnalyticsTest, AutoInitializingServiceInitialisesItsBackEndsWhenLoaded)
{
    Write("analytics/Analytics.json", Composite({Config("backends/A.json", "")}, true));
    Engine::LogCapture log;
    // Nothing calls Initialize here; loading the service is enough.
    Load<AnalyticsServiceSO>("analytics/Analytics.json");
    EXPECT_EQ(Backend("A").reports, Strings{"Initialize"});
}

struct InitializedCase {
    const char* name;
    std::string backendA;
    std::string backendB;
    bool expected;
    // How often B is asked whether it is initialised, which shows whether the service stopped at
    // A.
    int expectedQuestionsToB;
};

void PrintTo(const InitializedCase& initialized, std::ostream* out)
{
    *out << initialized.name;
}

class AnalyticsInitializedTest : public AnalyticsTest, public ::testing::WithParamInterface<InitializedCase> {};

TEST_P(AnalyticsInitializedTest, EveryBackEndInitialisesItselfOrIsInitialised)
{
    const InitializedCase& initialized = GetParam();
    Write("backends/A.json", R"({"$type": "TestRecordingAnalyticsServiceSO", )" + initialized.backendA + "}");
    Write("backends/B.json", R"({"$type": "TestRecordingAnalyticsServiceSO", )" + initialized.backendB + "}");
    Write("analytics/Analytics.json", Composite({Config("backends/A.json", ""), Config("backends/B.json", "")}));

    EXPECT_EQ(Load<AnalyticsServiceSO>("analytics/Analytics.json")->IsInitialized(), initialized.expected);
    EXPECT_EQ(Backend("B").initializedQuestions, initialized.expectedQuestionsToB);
}

// The back-ends are asked in list order until one says no. In the first case A says yes and B is
// asked once. One that initialises itself counts as ready without a question, so B's count stays
// 0. In the third case A says no and B is not asked, and in the last A says yes, B is asked once
// and decides the answer.
INSTANTIATE_TEST_SUITE_P(
    States, AnalyticsInitializedTest,
    ::testing::Values(InitializedCase{"BothInitialised", R"("initialized": true)", R"("initialized": true)", true, 1},
                      InitializedCase{"SelfInitialisingCountsWithoutAsking", R"("_autoInitialize": true)",
                                      R"("_autoInitialize": true)", true, 0},
                      InitializedCase{"StopsAtTheFirstThatIsNot", R"("initialized": false)", R"("initialized": true)", false,
                                      0},
                      InitializedCase{"TheLastOneCounts", R"("initialized": true)", R"("initialized": false)", false, 1}),
    [](const ::testing::TestParamInfo<InitializedCase>& info) { return info.param.name; });

TEST_F(AnalyticsTest, AServiceWithoutBackEndsDropsEverythingQuietly)
{
    Write("analytics/Analytics.json", R"({"$type": "AnalyticsServiceSO"})");
    Engine::Ref<AnalyticsServiceSO> analytics = Load<AnalyticsServiceSO>("analytics/Analytics.json");
    Engine::LogCapture log;
    SendOneOfEach(*analytics);
    // With no back-end there is none to say no, so the service counts as initialised. Unlike an
    // entry that lacks its service, an empty list logs nothing.
    EXPECT_TRUE(analytics->IsInitialized());
    EXPECT_TRUE(log.Entries().empty());
}

} // namespace
} // namespace Tarnwick::Framework::AnalyticsTesting
