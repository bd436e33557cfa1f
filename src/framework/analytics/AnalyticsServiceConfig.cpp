/*
 * Decides whether a custom event may reach one back-end and registers the record that holds its
 * gates.
 */
#include "framework/analytics/AnalyticsServiceConfig.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AbstractAnalyticsServiceSO.h"

#include <algorithm>

namespace Tarnwick::Framework {

bool AnalyticsServiceConfig::CanSentThisEvent(std::string_view eventName) const
{
    // With custom events on and "ad_shown" ignored, "ad_shown" is refused but "Ad_Shown" passes.
    // An empty list refuses nothing, and with the gate closed the list is not searched.
    return CanSentCustomEvents && std::find(IgnoredEvents.begin(), IgnoredEvents.end(), eventName) == IgnoredEvents.end();
}

void AnalyticsServiceConfig::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterRecord<AnalyticsServiceConfig>("AnalyticsServiceSO.AnalyticsServiceConfig")
        .Field("Service", &AnalyticsServiceConfig::Service)
        .Field("CanSentProgressionEvents", &AnalyticsServiceConfig::CanSentProgressionEvents)
        .Field("CanSentCustomEvents", &AnalyticsServiceConfig::CanSentCustomEvents)
        .Field("CanSentPurchaseEvent", &AnalyticsServiceConfig::CanSentPurchaseEvent)
        .Field("IgnoredEvents", &AnalyticsServiceConfig::IgnoredEvents);
}

} // namespace Tarnwick::Framework
