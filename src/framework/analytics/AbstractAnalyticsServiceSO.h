#pragma once

#include "engine/assets/AssetObject.h"
#include "framework/analytics/IAnalyticsService.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// The asset base of every analytics service. A service that sets `_autoInitialize` initialises
// itself; the composite service leaves it alone.
class AbstractAnalyticsServiceSO : public Engine::AssetObject, public IAnalyticsService {
public:
    bool AutoInitialize() const { return _autoInitialize; }

    void Initialize() override = 0;
    bool IsInitialized() override = 0;
    void CustomEvent(const std::string& eventName) override = 0;
    void CustomEvent(const std::string& eventName, const Engine::AnalyticsParameters& parameters) override = 0;
    void GenericCustomEvent(const std::string& eventName, std::span<const int> ints, std::span<const std::string> strings,
                            std::span<const float> floats, std::span<const bool> bools) override = 0;
    void LevelComplete(int level, int stage) override = 0;
    void LevelFail(int level, int stage) override = 0;
    void LevelStart(int level, int stage) override = 0;
    // Reports the level's change with its new level and stage: Started as a start, Completed as a
    // completion, Failed as a failure; None reports nothing.
    void LevelProgression(LevelProgressionData levelProgression) override;
    void PurchaseEvent(const std::string& id, const std::string& currency, float currencyAmount,
                       const std::string& productName) override = 0;

    // Registers the abstract "AbstractAnalyticsServiceSO" with its field "_autoInitialize" and the
    // methods content may bind: "Initialize", "IsInitialized", "LevelProgression" (taking the
    // record) and "CustomEvent" (taking the event name).
    static void Register(Engine::TypeRegistry& registry);

protected:
    AbstractAnalyticsServiceSO() = default;

    void SetAutoInitialize(bool value) { _autoInitialize = value; }

    bool _autoInitialize = false;
};

} // namespace Tarnwick::Framework
