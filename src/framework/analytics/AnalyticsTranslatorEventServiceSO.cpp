/*
 * Passes analytics reports on to one inner service and gives the values of generic reports names
 * on the way. Calls go out through Forward, which looks up the inner service and holds the
 * re-entry guard while the call runs. Only GenericCustomEvent does more: it finds the event in the
 * table that OnLoaded built, fills a rented parameter set through Translate and sends it with
 * CustomEvent. Until OnLoaded has run the table is empty, so generic reports pass on untranslated.
 */
#include "framework/analytics/AnalyticsTranslatorEventServiceSO.h"

#include "engine/log/DebugLog.h"
#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AnalyticsParametersPool.h"
#include "framework/progress/ReentryGuard.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

// The table holds copies of the sets, so a change to `_genericEventTranslations` has no effect on
// reports until the next load. emplace leaves an existing entry alone: sets named A, B, A give two
// entries and one error.
void AnalyticsTranslatorEventServiceSO::OnLoaded()
{
    // Without this a second load would keep the old sets and log each of their names as a
    // duplicate.
    _eventsDictionary.clear();
    for (const GenericEventTranslationSet& set : _genericEventTranslations) {
        if (!_eventsDictionary.emplace(set.EventName, set).second) {
            Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + ": two translation sets are named \"" +
                                       set.EventName + "\"; the first one is used");
        }
    }
}

// `report` serves only the error text. `send` runs before Forward returns, which is why callers
// may capture their arguments by reference.
template <class Send>
void AnalyticsTranslatorEventServiceSO::Forward(const char* report, Send send)
{
    AbstractAnalyticsServiceSO* inner = _analyticsService.Get();
    if (inner == nullptr) {
        Engine::DebugLog::LogError(RequiredAsset::Describe(*this) + ": _analyticsService is not set; the " + report +
                                   " report is dropped");
        return;
    }
    // Held until `send` returns, so a call that comes back here during it is caught instead of
    // recursing without end.
    const ReentryGuard guard(_forwarding, *this, "its _analyticsService leads back to it");
    send(*inner);
}

// Pairs values with names by index. Names beyond the last value are not used and cause no warning;
// an empty `values` does nothing.
template <class T, class Put>
void AnalyticsTranslatorEventServiceSO::Translate(const std::string& eventName, const char* kind,
                                                  const std::vector<std::string>& names, std::span<const T> values,
                                                  Put put) const
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i < names.size()) {
            put(names[i], values[i]);
        } else {
            Engine::DebugLog::LogWarning(RequiredAsset::Describe(*this) + ": the " + kind + " at position " +
                                         std::to_string(i) + " of \"" + eventName +
                                         "\" has no name in its translation set; it is left out");
        }
    }
}

// With Integers {"level", "tries"} and ints {7, 2, 5} the event is sent with level=7 and tries=2,
// and the 5 is left out with a warning for position 2.
void AnalyticsTranslatorEventServiceSO::GenericCustomEvent(const std::string& eventName, std::span<const int> ints,
                                                           std::span<const std::string> strings,
                                                           std::span<const float> floats, std::span<const bool> bools)
{
    const auto found = _eventsDictionary.find(eventName);
    if (found == _eventsDictionary.end()) {
        Forward("generic", [&](AbstractAnalyticsServiceSO& inner) {
            inner.GenericCustomEvent(eventName, ints, strings, floats, bools);
        });
        return;
    }
    const GenericEventTranslationSet& set = found->second;
    // The lease has to live until CustomEvent returns, because the services read the set during
    // that call. All four kinds go into this one set.
    const AnalyticsParametersLease parameters = AnalyticsParametersPool::Rent();
    Translate(eventName, "integer", set.Integers, ints,
              [&](const std::string& name, int value) { parameters->Set(name, value); });
    Translate(eventName, "text", set.Strings, strings,
              [&](const std::string& name, const std::string& value) { parameters->Set(name, std::string_view(value)); });
    Translate(eventName, "float", set.Floats, floats,
              [&](const std::string& name, float value) { parameters->Set(name, value); });
    Translate(eventName, "flag", set.Booleans, bools,
              [&](const std::string& name, bool value) { parameters->Set(name, value); });
    // Called outside Forward, so the guard is still free when CustomEvent takes it. If there is no
    // inner service, the warnings above come first and the log then speaks of a dropped "custom"
    // report.
    CustomEvent(eventName, *parameters);
}

void AnalyticsTranslatorEventServiceSO::Initialize()
{
    Forward("initialisation", [](AbstractAnalyticsServiceSO& inner) { inner.Initialize(); });
}

bool AnalyticsTranslatorEventServiceSO::IsInitialized()
{
    // Stays false when Forward finds no inner service and never runs the lambda.
    bool initialized = false;
    Forward("initialisation", [&](AbstractAnalyticsServiceSO& inner) { initialized = inner.IsInitialized(); });
    return initialized;
}

void AnalyticsTranslatorEventServiceSO::CustomEvent(const std::string& eventName)
{
    Forward("custom", [&](AbstractAnalyticsServiceSO& inner) { inner.CustomEvent(eventName); });
}

void AnalyticsTranslatorEventServiceSO::CustomEvent(const std::string& eventName,
                                                    const Engine::AnalyticsParameters& parameters)
{
    Forward("custom", [&](AbstractAnalyticsServiceSO& inner) { inner.CustomEvent(eventName, parameters); });
}

// The level methods share the word "level", so the message about a dropped report does not tell
// which of them was called.
void AnalyticsTranslatorEventServiceSO::LevelComplete(int level, int stage)
{
    Forward("level", [&](AbstractAnalyticsServiceSO& inner) { inner.LevelComplete(level, stage); });
}

void AnalyticsTranslatorEventServiceSO::LevelFail(int level, int stage)
{
    Forward("level", [&](AbstractAnalyticsServiceSO& inner) { inner.LevelFail(level, stage); });
}

void AnalyticsTranslatorEventServiceSO::LevelStart(int level, int stage)
{
    Forward("level", [&](AbstractAnalyticsServiceSO& inner) { inner.LevelStart(level, stage); });
}

void AnalyticsTranslatorEventServiceSO::LevelProgression(LevelProgressionData levelProgression)
{
    Forward("level", [&](AbstractAnalyticsServiceSO& inner) { inner.LevelProgression(levelProgression); });
}

void AnalyticsTranslatorEventServiceSO::PurchaseEvent(const std::string& id, const std::string& currency,
                                                      float currencyAmount, const std::string& productName)
{
    Forward("purchase",
            [&](AbstractAnalyticsServiceSO& inner) { inner.PurchaseEvent(id, currency, currencyAmount, productName); });
}

// The record comes before the field that holds a list of it. `_eventsDictionary` is not
// registered, as OnLoaded derives it from the sets.
void AnalyticsTranslatorEventServiceSO::Register(Engine::TypeRegistry& registry)
{
    AbstractAnalyticsServiceSO::Register(registry);
    GenericEventTranslationSet::Register(registry);
    registry
        .RegisterObject<AnalyticsTranslatorEventServiceSO, AbstractAnalyticsServiceSO>("AnalyticsTranslatorEventServiceSO")
        .Field("_analyticsService", &AnalyticsTranslatorEventServiceSO::_analyticsService)
        .Field("_genericEventTranslations", &AnalyticsTranslatorEventServiceSO::_genericEventTranslations);
}

} // namespace Tarnwick::Framework
