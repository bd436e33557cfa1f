/*
 * Turns a text payload into a custom event that also carries the current level, using a rented
 * parameter set that is given back when Execute ends.
 */
#include "framework/analytics/CustomAnalyticsEventWithParametersCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AnalyticsParametersPool.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void CustomAnalyticsEventWithParametersCommandSO::Execute(std::string data)
{
    // Tested before the assets are fetched, so an empty payload returns quietly even when they are
    // not set.
    if (data.empty()) {
        return;
    }
    // Both assets are fetched before renting, so a missing one throws with no set rented.
    const LevelServiceSO& levels = RequiredAsset::Get(_levelServiceSO, *this, "_levelServiceSO");
    AnalyticsServiceSO& analytics = RequiredAsset::Get(_analyticsService, *this, "_analyticsService");
    const AnalyticsParametersLease parameters = AnalyticsParametersPool::Rent();
    // With the default name, payload "shop" at level 7 sends data=shop and level=7.
    parameters->Set(_parameterName, std::string_view(data));
    parameters->Set("level", levels.CurrentLevel());
    analytics.CustomEvent(_eventName, *parameters);
}

void CustomAnalyticsEventWithParametersCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<std::string>::RegisterAs<CustomAnalyticsEventWithParametersCommandSO>(
        registry, "CustomAnalyticsEventWithParametersCommandSO")
        .Field("_eventName", &CustomAnalyticsEventWithParametersCommandSO::_eventName)
        .Field("_parameterName", &CustomAnalyticsEventWithParametersCommandSO::_parameterName)
        .Field("_levelServiceSO", &CustomAnalyticsEventWithParametersCommandSO::_levelServiceSO)
        .Field("_analyticsService", &CustomAnalyticsEventWithParametersCommandSO::_analyticsService);
}

} // namespace Tarnwick::Framework
