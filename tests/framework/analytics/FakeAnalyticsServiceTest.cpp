/*
 * Checks the texts that a fake analytics service writes to the log in place of sending reports.
 * Each case pairs a function that sends reports with the log lines expected from it, and runs
 * twice: with logging on the lines must match exactly, with logging off the log must stay empty. A
 * last test covers what the fake says about being initialised.
 */
#include "framework/analytics/FakeAnalyticsServiceSO.h"

#include "engine/log/LogCapture.h"
#include "framework/analytics/AnalyticsParametersPool.h"
#include "AnalyticsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>

namespace Tarnwick::Framework::AnalyticsTesting {
namespace {

struct TextCase {
    const char* name;
    // May send several reports; the expected texts then follow in the order of sending.
    std::function<void(FakeAnalyticsServiceSO&)> send;
    Strings expected;
};

void PrintTo(const TextCase& text, std::ostream* out)
{
    *out << text.name;
}

// Just the type varies. The 6 is the level that shows up in the expected texts; the other numbers
// do not appear there.
LevelProgressionData Progression(ProgressionType type)
{
    return LevelProgressionData{type, ProgressionType::None, 6, 2, 5, 1};
}

class FakeAnalyticsTextTest : public AnalyticsTest, public ::testing::WithParamInterface<TextCase> {
protected:
    FakeAnalyticsServiceSO& Fake(bool log)
    {
        Write("analytics/Fake.json",
              std::string(R"({"$type": "FakeAnalyticsServiceSO", "_log": )") + (log ? "true" : "false") + "}");
        return *Load<FakeAnalyticsServiceSO>("analytics/Fake.json");
    }

    // Texts of another level get a prefix, so a single comparison checks the wording, the order
    // and the level of the entries.
    static Strings Infos(const Engine::LogCapture& log)
    {
        Strings texts;
        for (const Engine::LogEntry& entry : log.Entries()) {
            texts.push_back(std::string(entry.level == Engine::LogLevel::Info ? "" : "not info: ") + entry.text);
        }
        return texts;
    }
};

TEST_P(FakeAnalyticsTextTest, WritesItsTextWhenLogging)
{
    FakeAnalyticsServiceSO& fake = Fake(true);
    // The fake is loaded before capturing starts, so that messages from loading cannot mix with
    // those of the reports.
    Engine::LogCapture log;
    GetParam().send(fake);
    EXPECT_EQ(Infos(log), GetParam().expected);
}

TEST_P(FakeAnalyticsTextTest, WritesNothingOtherwise)
{
    // The same cases with logging off, so a new case is checked for silence as well without
    // further work.
    FakeAnalyticsServiceSO& fake = Fake(false);
    Engine::LogCapture log;
    GetParam().send(fake);
    EXPECT_TRUE(log.Entries().empty());
}

// Parameters are written as "[ name=value ] " with a space after each, so texts that carry
// parameters end in a space. Strings appear without quotes, unlike in the reports of the recording
// back-end.
INSTANTIATE_TEST_SUITE_P(
    Reports, FakeAnalyticsTextTest,
    ::testing::Values(
        TextCase{"CustomEvent", [](FakeAnalyticsServiceSO& fake) { fake.CustomEvent("tap"); }, {"Custom Event: tap"}},
        TextCase{"CustomEventWithParameters",
                 [](FakeAnalyticsServiceSO& fake) {
                     const AnalyticsParametersLease parameters = AnalyticsParametersPool::Rent();
                     parameters->Set("level", 7);
                     parameters->Set("fail_cause", "no moves");
                     fake.CustomEvent("fail_custom", *parameters);
                 },
                 {"Custom Event: fail_custom [ level=7 ] [ fail_cause=no moves ] "}},
        TextCase{"GenericCustomEvent",
                 [](FakeAnalyticsServiceSO& fake) {
                     // The fake has no names for these values, so it numbers them from zero within
                     // each kind: 12 and 3 become generic_int_0 and generic_int_1, and the string
                     // starts again at generic_string_0.
                     const std::array<int, 2> ints{12, 3};
                     const std::array<std::string, 1> strings{"x"};
                     const std::array<float, 1> floats{0.25F};
                     const std::array<bool, 1> bools{true};
                     fake.GenericCustomEvent("score", ints, strings, floats, bools);
                 },
                 {"Custom Generic Event: score [ generic_int_0=12 ] [ generic_int_1=3 ] [ generic_string_0=x ] "
                  "[ generic_float_0=0.25 ] [ generic_bool_0=true ] "}},
        TextCase{"Levels",
                 [](FakeAnalyticsServiceSO& fake) {
                     // The second number of each call differs, yet the texts show the level alone.
                     fake.LevelStart(4, 0);
                     fake.LevelComplete(4, 1);
                     fake.LevelFail(5, 2);
                 },
                 {"Level Start Event: 4", "Level Complete Event: 4", "Level Fail Event: 5"}},
        TextCase{"ProgressionsBecomeTheirLevelReports",
                 [](FakeAnalyticsServiceSO& fake) {
                     // Four progressions go in and three texts come out, because the type None
                     // writes nothing.
                     for (ProgressionType type : {ProgressionType::Started, ProgressionType::Completed,
                                                  ProgressionType::Failed, ProgressionType::None}) {
                         fake.LevelProgression(Progression(type));
                     }
                 },
                 {"Level Start Event: 6", "Level Complete Event: 6", "Level Fail Event: 6"}},
        TextCase{"Purchase",
                 [](FakeAnalyticsServiceSO& fake) { fake.PurchaseEvent("gems_10", "EUR", 1.99F, "Gems"); },
                 {"Purchase Event: gems_10, EUR, 1.99, Gems"}},
        TextCase{"InitializeSaysNothing", [](FakeAnalyticsServiceSO& fake) { fake.Initialize(); }, {}}),
    [](const ::testing::TestParamInfo<TextCase>& info) { return info.param.name; });

TEST_F(AnalyticsTest, FakeReadsAsInitialisedUnlessContentSaysOtherwise)
{
    // With the member left out the fake answers yes, although nobody has called Initialize; the
    // second file turns that off.
    Write("analytics/Fake.json", R"({"$type": "FakeAnalyticsServiceSO"})");
    Write("analytics/Off.json", R"({"$type": "FakeAnalyticsServiceSO", "_isInitialized": false})");
    EXPECT_TRUE(Load<FakeAnalyticsServiceSO>("analytics/Fake.json")->IsInitialized());
    EXPECT_FALSE(Load<FakeAnalyticsServiceSO>("analytics/Off.json")->IsInitialized());
}

} // namespace
} // namespace Tarnwick::Framework::AnalyticsTesting
