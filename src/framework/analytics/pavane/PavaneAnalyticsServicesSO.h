#pragma once

#include "engine/analytics/AnalyticsReporter.h"
#include "framework/analytics/AbstractAnalyticsServiceSO.h"

#include <memory>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework::Modules::Pavane {

// The back-end that hands reports to the publisher's reporting library (the current
// Engine::AnalyticsReporter): level starts, level ends (completed or failed, score 0) and custom
// events, without the stage. Generic and purchase reports are not supported and say so in the
// debug log.
//
// The library initialises itself: Initialize() only logs that, and the asset counts as
// initialised once the library has told it so (it subscribes to the notice when loaded, and
// unsubscribes when unloaded). Editing the asset keeps `_autoInitialize` set.
class PavaneAnalyticsServicesSO final : public AbstractAnalyticsServiceSO {
public:
    PavaneAnalyticsServicesSO() = default;
    ~PavaneAnalyticsServicesSO() override;
    PavaneAnalyticsServicesSO(const PavaneAnalyticsServicesSO&) = delete;
    PavaneAnalyticsServicesSO& operator=(const PavaneAnalyticsServicesSO&) = delete;

    void Initialize() override;
    bool IsInitialized() override { return _isInitialized; }
    void CustomEvent(const std::string& eventName) override;
    void CustomEvent(const std::string& eventName, const Engine::AnalyticsParameters& parameters) override;
    void GenericCustomEvent(const std::string& eventName, std::span<const int> ints, std::span<const std::string> strings,
                            std::span<const float> floats, std::span<const bool> bools) override;
    void LevelComplete(int level, int stage) override;
    void LevelFail(int level, int stage) override;
    void LevelStart(int level, int stage) override;
    void PurchaseEvent(const std::string& id, const std::string& currency, float currencyAmount,
                       const std::string& productName) override;

    // The editor's refresh: the library initialises itself, so `_autoInitialize` stays set.
    void OnValidate() { _autoInitialize = true; }

    // Registers "PavaneAnalyticsServicesSO" with its on-edit refresh.
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override;
    void OnUnloaded() override { Unsubscribe(); }
    void OnDestroyed() override { Unsubscribe(); }

private:
    void OnInitializationFinished(bool succeeded, bool consentGiven);
    Engine::AnalyticsReporter::InitializationListener Listener();
    void Unsubscribe();

    bool _isInitialized = false;
    Engine::AnalyticsReporter* _subscribedTo = nullptr;
    std::weak_ptr<const void> _subscribedLife;
};

} // namespace Tarnwick::Framework::Modules::Pavane
