/*
 * Stands in for an analytics back-end by turning each report into one line of text in `reports`,
 * in call order, so that a test can compare a plain list of strings. The overrides build their
 * lines through three private helpers, which format a single value, a span of values, or a level
 * with its stage. Register must run before content that names the type is loaded.
 */
#pragma once

#include "engine/analytics/AnalyticsValueFormat.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AbstractAnalyticsServiceSO.h"
#include "framework/analytics/AnalyticsTypes.h"

#include <string>
#include <variant>
#include <vector>

namespace Tarnwick::Framework::AnalyticsTesting {

// A back-end that notes every report it receives, one text each:
//   "LevelStart 4 0", "CustomEvent fail_custom", "CustomEvent fail_custom level=7 fail_cause="x"",
//   "Generic score ints=12,3 strings= floats= bools=", "Purchase id EUR 1.5 Gems",
//   "LevelProgression 2", "Initialize".
// Texts are quoted, so that a number and the text of a number read apart. Content sets whether
// it reads as initialised ("initialized"); it counts how often it was asked.
class RecordingAnalyticsServiceSO final : public AbstractAnalyticsServiceSO {
public:
    void Initialize() override { reports.push_back("Initialize"); }
    bool IsInitialized() override
    {
        // Counts each call, whoever makes it, so a test that asks for itself raises the number
        // too.
        ++initializedQuestions;
        return initialized;
    }
    void CustomEvent(const std::string& eventName) override { reports.push_back("CustomEvent " + eventName); }
    void CustomEvent(const std::string& eventName, const Engine::AnalyticsParameters& parameters) override
    {
        std::string text = "CustomEvent " + eventName;
        for (const Engine::AnalyticsParameters::Entry& entry : parameters) {
            // Follows the order in which the parameters are iterated. With level 7 and fail_cause
            // "x" the line grows from `CustomEvent fail_custom` to ` level=7` and then `
            // fail_cause="x"`.
            text += " " + entry.key + "=" + Describe(entry.value);
        }
        reports.push_back(text);
    }
    void GenericCustomEvent(const std::string& eventName, std::span<const int> ints, std::span<const std::string> strings,
                            std::span<const float> floats, std::span<const bool> bools) override
    {
        reports.push_back("Generic " + eventName + " ints=" + Join(ints) + " strings=" + Join(strings) +
                          " floats=" + Join(floats) + " bools=" + Join(bools));
    }
    void LevelComplete(int level, int stage) override { Level("LevelComplete", level, stage); }
    void LevelFail(int level, int stage) override { Level("LevelFail", level, stage); }
    void LevelStart(int level, int stage) override { Level("LevelStart", level, stage); }
    void LevelProgression(LevelProgressionData data) override
    {
        // Only the current level is noted; other fields of the data do not show in the text.
        reports.push_back("LevelProgression " + std::to_string(data.CurrenLevel));
    }
    void PurchaseEvent(const std::string& id, const std::string& currency, float currencyAmount,
                       const std::string& productName) override
    {
        reports.push_back("Purchase " + id + " " + currency + " " + Describe(currencyAmount) + " " + productName);
    }

    static void Register()
    {
        RegisterAnalyticsTypes();
        Engine::TypeRegistry::Instance()
            .RegisterObject<RecordingAnalyticsServiceSO, AbstractAnalyticsServiceSO>("TestRecordingAnalyticsServiceSO")
            .Field("initialized", &RecordingAnalyticsServiceSO::initialized);
    }

    std::vector<std::string> reports;
    bool initialized = false;
    int initializedQuestions = 0;

private:
    static std::string Describe(const Engine::AnalyticsValue& value)
    {
        const std::string text = Engine::AnalyticsValueFormat::Text(value);
        // The number 7 gives 7 and the text "7" gives "7" with its quotes, so a parameter sent
        // with the wrong type shows up in a comparison.
        return std::holds_alternative<std::string>(value) ? "\"" + text + "\"" : text;
    }

    template <class T>
    static std::string Join(std::span<const T> values)
    {
        std::string text;
        for (const T& value : values) {
            // The comma depends on whether text has already been written: {12, 3} goes from "" to
            // "12" to "12,3", and an empty span stays "". Strings are joined without quotes here,
            // unlike in Describe.
            text += (text.empty() ? "" : ",") + Engine::AnalyticsValueFormat::Text(Engine::AnalyticsValue(value));
        }
        return text;
    }

    void Level(const char* kind, int level, int stage)
    {
        // Shared by the three level events so that their lines have the same shape; a stage of 0
        // is written out, as in "LevelStart 4 0".
        reports.push_back(std::string(kind) + " " + std::to_string(level) + " " + std::to_string(stage));
    }
};

} // namespace Tarnwick::Framework::AnalyticsTesting
