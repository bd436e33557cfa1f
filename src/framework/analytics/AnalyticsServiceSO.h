#pragma once

#include "framework/analytics/AbstractAnalyticsServiceSO.h"
#include "framework/analytics/AnalyticsServiceConfig.h"

#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The analytics service that senders hold: it hands every report to each configured back-end, in
// the order of `_concreteServices`, through that back-end's gate (AnalyticsServiceConfig): level
// reports when it takes progression events, custom and generic reports when it takes custom
// events and the name is not among its ignored ones, purchases when it takes purchase events. A
// report a gate refuses is dropped for that back-end only.
//
// An entry without a back-end is skipped with an error in the debug log. Back-ends that lead back
// to this service end in a std::logic_error naming it.
//
// With `_autoInitialize` set, loading the asset initialises every back-end that does not
// initialise itself.
class AnalyticsServiceSO final : public AbstractAnalyticsServiceSO {
public:
    using AnalyticsServiceConfig = Framework::AnalyticsServiceConfig;

    // Logs "Try Init Analytics <back-end>" for each back-end, and for each one that does not
    // initialise itself logs "Initializing Analytics <back-end>" and initialises it.
    void Initialize() override;
    // True when every back-end initialises itself or is initialised; asks no further than the
    // first that is neither.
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

    // Registers "AnalyticsServiceSO" with "_editorAnalyticsService" and "_concreteServices" (and
    // the record of an entry first).
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override;

private:
    // Calls `visit(entry, back-end)` for each entry with a back-end, in order, until it returns
    // false; false when it did.
    template <class Visit>
    bool EachService(Visit visit);
    // Calls `send` with every back-end whose entry `passes`, in order.
    template <class Gate, class Send>
    void Forward(Gate passes, Send send);

    // Kept for the editor; no report reaches it.
    AnalyticsServiceConfig _editorAnalyticsService;
    std::vector<AnalyticsServiceConfig> _concreteServices;
    bool _forwarding = false;
};

} // namespace Tarnwick::Framework
