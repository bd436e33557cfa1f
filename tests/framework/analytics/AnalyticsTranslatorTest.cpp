/*
 * Checks a translator that stands in front of another analytics service and turns generic events,
 * whose values have just positions, into custom events with named parameters. A test writes
 * translation sets into the translator's file, sends reports through it and compares what back-end
 * A recorded. Events without a set and the other kinds of report pass through as they are. The
 * remaining tests cover duplicate sets, an inner service that is not set, and one that leads back
 * to the translator.
 */
#include "framework/analytics/AnalyticsTranslatorEventServiceSO.h"

#include "engine/log/LogCapture.h"
#include "framework/analytics/AnalyticsParametersPool.h"
#include "AnalyticsTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace Tarnwick::Framework::AnalyticsTesting {
namespace {

// A translator in front of back-end A with the translation sets given (JSON objects).
class AnalyticsTranslatorTest : public AnalyticsTest {
protected:
    AnalyticsTranslatorEventServiceSO& Translator(const std::string& sets, const std::string& inner = "backends/A.json")
    {
        // An empty inner path is written as a JSON null, which gives a translator with nothing
        // behind it. The path is fixed, so a test should call this once.
        Write("analytics/Translator.json",
              R"({"$type": "AnalyticsTranslatorEventServiceSO", "_analyticsService": )" +
                  (inner.empty() ? std::string("null") : R"({"$ref": ")" + inner + R"("})") +
                  R"(, "_genericEventTranslations": [)" + sets + "]}");
        return *Load<AnalyticsTranslatorEventServiceSO>("analytics/Translator.json");
    }
};

// Names go by position: the first integer becomes M and the second S.
const std::string Score = R"({"EventName": "score", "Integers": ["M", "S"]})";

TEST_F(AnalyticsTranslatorTest, NamesTheValuesOfATranslatedEvent)
{
    const std::array<int, 2> ints{12, 3};
    Translator(Score).GenericCustomEvent("score", ints, {}, {}, {});
    EXPECT_EQ(Backend("A").reports, Strings{"CustomEvent score M=12 S=3"});
}

TEST_F(AnalyticsTranslatorTest, NamesEveryKindInOrderOfKind)
{
    AnalyticsTranslatorEventServiceSO& translator = Translator(
        R"({"EventName": "end", "Integers": ["moves"], "Strings": ["cause", "tile"], "Floats": ["time"],
            "Booleans": ["won"]})");
    const std::array<int, 1> ints{7};
    const std::array<std::string, 2> strings{"no fit", "L"};
    const std::array<float, 1> floats{2.5F};
    const std::array<bool, 1> bools{false};

    translator.GenericCustomEvent("end", ints, strings, floats, bools);

    // The kinds come out as integers, strings, floats and booleans, whatever the order in the
    // file, and each kind keeps the order of its array.
    EXPECT_EQ(Backend("A").reports, Strings{R"(CustomEvent end moves=7 cause="no fit" tile="L" time=2.5 won=false)"});
}

TEST_F(AnalyticsTranslatorTest, MissingArraysAndMissingNamesAddNothing)
{
    AnalyticsTranslatorEventServiceSO& translator = Translator(
        R"({"EventName": "score", "Integers": ["M"], "Floats": ["F"]})");
    // There is one name for three integers: 12 becomes M, while 3 and 4, at positions 1 and 2, are
    // left out with a warning each. The float name has no value and adds neither a parameter nor a
    // warning, so the count stays at two.
    const std::array<int, 3> ints{12, 3, 4};
    Engine::LogCapture log;

    translator.GenericCustomEvent("score", ints, {}, {}, {});

    EXPECT_EQ(Backend("A").reports, Strings{"CustomEvent score M=12"});
    EXPECT_EQ(log.CountOf(Engine::LogLevel::Warning), 2U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "integer at position 1 of \"score\" has no name"));
}

TEST_F(AnalyticsTranslatorTest, PassesOtherReportsOnUnchanged)
{
    AnalyticsTranslatorEventServiceSO& translator = Translator(Score);
    const std::array<int, 2> ints{12, 3};
    const AnalyticsParametersLease parameters = AnalyticsParametersPool::Rent();
    parameters->Set("where", "shop");

    // The translator knows just "score", so this event stays generic and keeps its unnamed values.
    translator.GenericCustomEvent("other", ints, {}, {}, {});
    translator.CustomEvent("plain");
    translator.CustomEvent("named", *parameters);
    translator.LevelStart(3, 1);
    translator.LevelComplete(3, 1);
    translator.LevelFail(3, 1);
    translator.LevelProgression(LevelProgressionData{ProgressionType::Started, ProgressionType::None, 3, 1, 3, 1});
    translator.PurchaseEvent("id", "EUR", 0.5F, "Pack");
    translator.Initialize();

    EXPECT_EQ(Backend("A").reports,
              (Strings{"Generic other ints=12,3 strings= floats= bools=", "CustomEvent plain",
                       R"(CustomEvent named where="shop")", "LevelStart 3 1", "LevelComplete 3 1", "LevelFail 3 1",
                       "LevelProgression 3", "Purchase id EUR 0.5 Pack", "Initialize"}));
    // The answer follows the inner service. A has merely noted the Initialize call, and its flag
    // stays false until the test sets it.
    EXPECT_FALSE(translator.IsInitialized());
    Backend("A").initialized = true;
    EXPECT_TRUE(translator.IsInitialized());
}

TEST_F(AnalyticsTranslatorTest, ASecondSetOfTheSameNameIsReportedAndTheFirstKept)
{
    // The duplicate is reported while the file loads, so capturing must start before Translator is
    // called.
    Engine::LogCapture log;
    AnalyticsTranslatorEventServiceSO& translator = Translator(Score + R"(, {"EventName": "score", "Integers": ["X"]})");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "two translation sets are named \"score\""));

    const std::array<int, 1> ints{12};
    translator.GenericCustomEvent("score", ints, {}, {}, {});
    // The value is named M, from the first set, and not X, from the second.
    EXPECT_EQ(Backend("A").reports, Strings{"CustomEvent score M=12"});
}

TEST_F(AnalyticsTranslatorTest, WithoutAnInnerServiceReportsAreDroppedWithAnError)
{
    AnalyticsTranslatorEventServiceSO& translator = Translator(Score, "");
    Engine::LogCapture log;
    const std::array<int, 1> ints{12};

    translator.GenericCustomEvent("score", ints, {}, {}, {});
    translator.LevelStart(1, 0);

    // One error for each of the two reports sent, whether or not the event has a translation.
    EXPECT_EQ(log.CountOf(Engine::LogLevel::Error), 2U);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "_analyticsService is not set"));
    EXPECT_FALSE(translator.IsInitialized());
}

TEST_F(AnalyticsTranslatorTest, AnInnerServiceLeadingBackFailsNamingIt)
{
    // The composite refers to the translator, which refers back to the composite. All gates are
    // open because a closed one would stop the level report there, and the loop would never close.
    Write("analytics/Analytics.json", Composite({Config("analytics/Translator.json", AllGates)}));
    AnalyticsTranslatorEventServiceSO& translator = Translator(Score, "analytics/Analytics.json");
    EXPECT_THROW(translator.LevelStart(1, 0), std::logic_error);
}

} // namespace
} // namespace Tarnwick::Framework::AnalyticsTesting
