/*
 * Sends one custom event each time the command is executed with a cause text. Execute resolves
 * both services, fills a rented parameter set and passes it on together with the event name.
 */
#include "game/analytics/LevelFailAnalyticsCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AnalyticsParametersPool.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Game {

void LevelFailAnalyticsCommandSO::Execute(std::string cause)
{
    using Framework::RequiredAsset;
    // Both services are resolved before anything is rented, so a missing one throws with no event
    // sent.
    Framework::AnalyticsServiceSO& analytics = RequiredAsset::Get(_analyticsService, *this, "_analyticsService");
    const Framework::LevelServiceSO& levels = RequiredAsset::Get(_levelService, *this, "_levelService");
    const Framework::AnalyticsParametersLease parameters = Framework::AnalyticsParametersPool::Rent();
    parameters->Set(LEVEL, levels.CurrentLevel());
    // The view borrows from cause, a by-value parameter that outlives the CustomEvent call below.
    parameters->Set(FAIL_CAUSE, std::string_view(cause));
    analytics.CustomEvent(_eventName, *parameters);
}

void LevelFailAnalyticsCommandSO::Register(Engine::TypeRegistry& registry)
{
    Framework::CommandSO<std::string>::RegisterAs<LevelFailAnalyticsCommandSO>(registry, "LevelFailAnalyticsCommandSO")
        .Field("_eventName", &LevelFailAnalyticsCommandSO::_eventName)
        .Field("_analyticsService", &LevelFailAnalyticsCommandSO::_analyticsService)
        .Field("_levelService", &LevelFailAnalyticsCommandSO::_levelService);
}

} // namespace Tarnwick::Game
