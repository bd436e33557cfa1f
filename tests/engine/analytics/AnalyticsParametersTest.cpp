/*
 * Checks how analytics parameters are kept and how their values become JSON and plain text. The
 * parameter tests fill a container through Set, then read it back through Find and by iteration,
 * where Texts renders the entries in container order. The format test runs a table of values
 * through both writers of AnalyticsValueFormat.
 */
#include "engine/analytics/AnalyticsParameters.h"

#include "engine/analytics/AnalyticsValueFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// Joins key and value text in iteration order, so one comparison covers order, keys and values.
std::vector<std::string> Texts(const AnalyticsParameters& parameters)
{
    std::vector<std::string> texts;
    for (const AnalyticsParameters::Entry& entry : parameters) {
        texts.push_back(entry.key + "=" + AnalyticsValueFormat::Text(entry.value));
    }
    return texts;
}

TEST(AnalyticsParametersTest, KeepsTheOrderKeysWereFirstSetIn)
{
    AnalyticsParameters parameters;
    parameters.Set("level", 7);
    parameters.Set("fail_cause", "no moves");
    parameters.Set("ratio", 0.5F);
    parameters.Set("won", false);
    // Setting a known key replaces its value in place: level reads 8 but stays first, and the
    // count stays 4, not 5.
    parameters.Set("level", 8);

    EXPECT_EQ(Texts(parameters), (std::vector<std::string>{"level=8", "fail_cause=no moves", "ratio=0.5", "won=false"}));
    EXPECT_EQ(parameters.Count(), 4U);
    ASSERT_NE(parameters.Find("fail_cause"), nullptr);
    EXPECT_EQ(std::get<std::string>(*parameters.Find("fail_cause")), "no moves");
    EXPECT_EQ(parameters.Find("missing"), nullptr);
}

TEST(AnalyticsParametersTest, AKeyMayChangeItsKindAndClearingStartsAfresh)
{
    AnalyticsParameters parameters;
    parameters.Set("value", "seven");
    parameters.Set("value", 7);
    // std::get throws if the old text is still held, so this checks the kind as well as the
    // number.
    EXPECT_EQ(std::get<std::int32_t>(*parameters.Find("value")), 7);

    parameters.Clear();
    EXPECT_TRUE(parameters.IsEmpty());
    EXPECT_EQ(parameters.Find("value"), nullptr);
    EXPECT_EQ(parameters.begin(), parameters.end());

    parameters.Set("other", true);
    EXPECT_EQ(Texts(parameters), std::vector<std::string>{"other=true"});
}

TEST(AnalyticsParametersTest, AFlagStaysAFlagAndATextATextWhateverItLooksLike)
{
    AnalyticsParameters parameters;
    parameters.Set("flag", true);
    // A string literal converts to bool more readily than to std::string, so this fails if Set
    // ever lets the literal reach its bool form.
    parameters.Set("text", "true");
    EXPECT_TRUE(std::holds_alternative<bool>(*parameters.Find("flag")));
    EXPECT_TRUE(std::holds_alternative<std::string>(*parameters.Find("text")));
}

struct FormatCase {
    AnalyticsValue value;
    const char* json;
    const char* text;
};

TEST(AnalyticsValueFormatTest, WritesTheShortestFloatAndNoNonFiniteNumbers)
{
    // A text is quoted and escaped in JSON but bare as text, and 2.0F keeps its .0 in both. JSON
    // has no NaN or infinity, so those become null there, while the text names them.
    const FormatCase cases[] = {
        {std::int32_t{-12}, "-12", "-12"},
        {std::string("a \"quote\""), R"("a \"quote\"")", "a \"quote\""},
        {0.1F, "0.1", "0.1"},
        {1.0F / 3.0F, "0.33333334", "0.33333334"},
        {2.0F, "2.0", "2.0"},
        {std::numeric_limits<float>::quiet_NaN(), "null", "NaN"},
        {-std::numeric_limits<float>::infinity(), "null", "-Infinity"},
        {true, "true", "true"},
    };
    for (const FormatCase& format : cases) {
        EXPECT_EQ(AnalyticsValueFormat::Json(format.value).dump(), format.json) << format.text;
        EXPECT_EQ(AnalyticsValueFormat::Text(format.value), format.text) << format.json;
    }
}

} // namespace
} // namespace Tarnwick::Engine
