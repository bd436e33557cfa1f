#pragma once

#include "engine/analytics/AnalyticsParameters.h"
#include "framework/progress/LevelProgressionData.h"
#include "framework/services/IService.h"

#include <span>
#include <string>

namespace Tarnwick::Framework {

// What every sender of analytics reports talks to. Which back-ends receive a report is decided by
// configuration behind this interface, never by the sender.
//
// A parameter set belongs to the sender (usually rented from AnalyticsParametersPool): a service
// reads it during the call and keeps nothing of it. An empty array of a generic report stands
// for a missing one.
class IAnalyticsService : public IService {
public:
    virtual void LevelFail(int level, int stage) = 0;
    virtual void LevelStart(int level, int stage) = 0;
    virtual void LevelComplete(int level, int stage) = 0;
    virtual void LevelProgression(LevelProgressionData levelProgression) = 0;
    virtual void CustomEvent(const std::string& eventName) = 0;
    virtual void CustomEvent(const std::string& eventName, const Engine::AnalyticsParameters& parameters) = 0;
    virtual void GenericCustomEvent(const std::string& eventName, std::span<const int> ints,
                                    std::span<const std::string> strings, std::span<const float> floats,
                                    std::span<const bool> bools) = 0;
    virtual void PurchaseEvent(const std::string& id, const std::string& currency, float currencyAmount,
                               const std::string& productName) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() = 0;

protected:
    IAnalyticsService() = default;
};

} // namespace Tarnwick::Framework
