/*
 * Turns an ad answer that passes the status filter into one analytics event, with its parameters
 * rented from a pool for the length of the call.
 */
#include "framework/ads/AdResultAnalyticsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AnalyticsParametersPool.h"

#include <string_view>

namespace Tarnwick::Framework {

void AdResultAnalyticsCommandSO::Execute(AdsResult result)
{
    AbstractAnalyticsServiceSO* analytics = _analyticsService.Get();
    // Compares the status alone, through AdsResult's operator== for a status.
    if (result != _statusFilter || analytics == nullptr) {
        return;
    }
    const LevelServiceSO* levels = _levelService.Get();
    // The lease has to last until CustomEvent has returned, since it holds the parameters passed
    // there.
    const AnalyticsParametersLease parameters = AnalyticsParametersPool::Rent();
    // The view points into `result`, this call's own copy, which lives until the function returns.
    parameters->Set("location", std::string_view(result.Placement));
    parameters->Set("level", levels != nullptr ? levels->CurrentLevel() : -1);
    analytics->CustomEvent(_eventName, *parameters);
}

void AdResultAnalyticsCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<AdsResult>::RegisterAs<AdResultAnalyticsCommandSO>(registry, "AdResultAnalyticsCommandSO")
        .Field("_eventName", &AdResultAnalyticsCommandSO::_eventName)
        .Field("_statusFilter", &AdResultAnalyticsCommandSO::_statusFilter)
        .Field("_levelService", &AdResultAnalyticsCommandSO::_levelService)
        .Field("_analyticsService", &AdResultAnalyticsCommandSO::_analyticsService);
}

} // namespace Tarnwick::Framework
