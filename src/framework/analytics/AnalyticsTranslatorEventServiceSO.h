#pragma once

#include "engine/core/Ref.h"
#include "framework/analytics/AbstractAnalyticsServiceSO.h"
#include "framework/analytics/GenericEventTranslationSet.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Turns generic reports (arrays of values) into reports with named parameters for the inner
// service, and hands every other report to it unchanged.
//
// A generic report of an event that has a translation set becomes a custom event whose
// parameters are its values under the set's names, by position, kind by kind (integers, texts,
// floats, flags). A value past the last name of its kind has no name: it is left out, with a
// warning in the debug log. Reports of events without a set pass on as they are.
//
// The sets are looked up by event name from a table built when the asset is loaded; a second set
// of the same name is a content fault: it is logged as an error and the first one is kept.
// Without an inner service every report is dropped with an error in the debug log, and the
// service reads as not initialised. An inner service that leads back to this one ends in a
// std::logic_error naming it.
class AnalyticsTranslatorEventServiceSO final : public AbstractAnalyticsServiceSO {
public:
    using GenericEventTranslationSet = Framework::GenericEventTranslationSet;

    void Initialize() override;
    bool IsInitialized() override;
    void CustomEvent(const std::string& eventName) override;
    void CustomEvent(const std::string& eventName, const Engine::AnalyticsParameters& parameters) override;
    void GenericCustomEvent(const std::string& eventName, std::span<const int> ints, std::span<const std::string> strings,
                            std::span<const float> floats, std::span<const bool> bools) override;
    void LevelComplete(int level, int stage) override;
    void LevelFail(int level, int stage) override;
    void LevelStart(int level, int stage) override;
    void LevelProgression(LevelProgressionData levelProgression) override;
    void PurchaseEvent(const std::string& id, const std::string& currency, float currencyAmount,
                       const std::string& productName) override;

    // Registers "AnalyticsTranslatorEventServiceSO" with "_analyticsService" and
    // "_genericEventTranslations" (and the record of a set first).
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override;

private:
    // Calls `send` with the inner service, or logs that there is none.
    template <class Send>
    void Forward(const char* report, Send send);
    template <class T, class Put>
    void Translate(const std::string& eventName, const char* kind, const std::vector<std::string>& names,
                   std::span<const T> values, Put put) const;

    Engine::Ref<AbstractAnalyticsServiceSO> _analyticsService;
    std::vector<GenericEventTranslationSet> _genericEventTranslations;
    std::unordered_map<std::string, GenericEventTranslationSet> _eventsDictionary;
    bool _forwarding = false;
};

} // namespace Tarnwick::Framework
