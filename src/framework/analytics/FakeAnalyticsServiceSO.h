#pragma once

#include "framework/analytics/AbstractAnalyticsServiceSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// A stand-in back-end that sends nothing anywhere. With `_log` set it writes a text for each
// report to the debug log ("Level Start Event: 4", "Custom Event: fail_custom [ level=7 ] ...");
// without it, it does nothing at all. It reads as initialised unless content says otherwise.
class FakeAnalyticsServiceSO final : public AbstractAnalyticsServiceSO {
public:
    void Initialize() override {}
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

    // Registers "FakeAnalyticsServiceSO" with its fields "_log" and "_isInitialized".
    static void Register(Engine::TypeRegistry& registry);

private:
    void Write(const std::string& text) const;

    bool _log = false;
    bool _isInitialized = true;
};

} // namespace Tarnwick::Framework
