#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

class AbstractAnalyticsServiceSO;

// One back-end of the composite analytics service (AnalyticsServiceSO::AnalyticsServiceConfig)
// and the reports it lets through. Every gate is closed until content opens it.
struct AnalyticsServiceConfig {
    Engine::Ref<AbstractAnalyticsServiceSO> Service;
    // Level reports: start, complete, fail, progression.
    bool CanSentProgressionEvents = false;
    // Custom and generic reports.
    bool CanSentCustomEvents = false;
    bool CanSentPurchaseEvent = false;
    // Custom event names this back-end never receives (exact, case-sensitive).
    std::vector<std::string> IgnoredEvents;

    // Custom events pass, and the name is not an ignored one.
    bool CanSentThisEvent(std::string_view eventName) const;

    // Registers the record "AnalyticsServiceSO.AnalyticsServiceConfig" with its five fields.
    static void Register(Engine::TypeRegistry& registry);
};

} // namespace Tarnwick::Framework
