/*
 * Turns reports into lines of text for the debug log, with `_log` tested before a text is built.
 * The report methods compose their text and hand it to Write, the one place that touches the log.
 * Parameters, generic values and purchase amounts are formatted by AnalyticsValueFormat, so the
 * same value reads alike in each. LevelProgression is not overridden here and stays with the base
 * class.
 */
#include "framework/analytics/FakeAnalyticsServiceSO.h"

#include "engine/analytics/AnalyticsValueFormat.h"
#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"

namespace Tarnwick::Framework {

namespace {
// "[ generic_int_0=12 ] [ generic_int_1=3 ] " for the values of one kind.
template <class T>
std::string GenericValues(const char* kind, std::span<const T> values)
{
    // An empty span gives an empty text. Each piece ends in a space, so the results for several
    // kinds can be joined without a separator.
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += std::string("[ generic_") + kind + "_" + std::to_string(i) + "=" +
                Engine::AnalyticsValueFormat::Text(Engine::AnalyticsValue(values[i])) + " ] ";
    }
    return text;
}
} // namespace

void FakeAnalyticsServiceSO::Write(const std::string& text) const
{
    Engine::DebugLog::Log(text);
}

void FakeAnalyticsServiceSO::CustomEvent(const std::string& eventName)
{
    if (_log) {
        Write("Custom Event: " + eventName);
    }
}

// The text keeps a space at its end, and with no parameters it is the event name and that space.
void FakeAnalyticsServiceSO::CustomEvent(const std::string& eventName, const Engine::AnalyticsParameters& parameters)
{
    if (!_log) {
        return;
    }
    std::string text = "Custom Event: " + eventName + " ";
    for (const Engine::AnalyticsParameters::Entry& entry : parameters) {
        text += "[ " + entry.key + "=" + Engine::AnalyticsValueFormat::Text(entry.value) + " ] ";
    }
    Write(text);
}

// Positions restart at 0 for each kind: event "hit" with ints {12, 3} and floats {} gives "Custom
// Generic Event: hit [ generic_int_0=12 ] [ generic_int_1=3 ] ".
void FakeAnalyticsServiceSO::GenericCustomEvent(const std::string& eventName, std::span<const int> ints,
                                                std::span<const std::string> strings, std::span<const float> floats,
                                                std::span<const bool> bools)
{
    if (_log) {
        Write("Custom Generic Event: " + eventName + " " + GenericValues("int", ints) + GenericValues("string", strings) +
              GenericValues("float", floats) + GenericValues("bool", bools));
    }
}

// The stage is left out here and in the other two level texts: level 4, stage 2 reads "Level
// Complete Event: 4".
void FakeAnalyticsServiceSO::LevelComplete(int level, int)
{
    if (_log) {
        Write("Level Complete Event: " + std::to_string(level));
    }
}

void FakeAnalyticsServiceSO::LevelFail(int level, int)
{
    if (_log) {
        Write("Level Fail Event: " + std::to_string(level));
    }
}

void FakeAnalyticsServiceSO::LevelStart(int level, int)
{
    if (_log) {
        Write("Level Start Event: " + std::to_string(level));
    }
}

void FakeAnalyticsServiceSO::PurchaseEvent(const std::string& id, const std::string& currency, float currencyAmount,
                                           const std::string& productName)
{
    if (_log) {
        Write("Purchase Event: " + id + ", " + currency + ", " +
              Engine::AnalyticsValueFormat::Text(Engine::AnalyticsValue(currencyAmount)) + ", " + productName);
    }
}

// Registering `_isInitialized` is what lets content make this service read as not initialised; no
// method here changes it.
void FakeAnalyticsServiceSO::Register(Engine::TypeRegistry& registry)
{
    AbstractAnalyticsServiceSO::Register(registry);
    registry.RegisterObject<FakeAnalyticsServiceSO, AbstractAnalyticsServiceSO>("FakeAnalyticsServiceSO")
        .Field("_log", &FakeAnalyticsServiceSO::_log)
        .Field("_isInitialized", &FakeAnalyticsServiceSO::_isInitialized);
}

} // namespace Tarnwick::Framework
