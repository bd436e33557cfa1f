/*
 * Tells analytics which level is being started and leaves the stored progress alone, so each run
 * sends another report for the same level.
 */
#include "framework/progress/commands/LevelStartedCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void LevelStartedCommandSO::Execute()
{
    // Analytics is looked up first, so when both references are unset the error names
    // "_analyticsService".
    AnalyticsServiceSO& analytics = RequiredAsset::Get(_analyticsService, *this, "_analyticsService");
    const LevelServiceSO& levels = RequiredAsset::Get(_levelService, *this, "_levelService");
    // The stage sent is a fixed 0, not the level service's CurrentStage.
    analytics.LevelStart(levels.CurrentLevel(), 0);
}

void LevelStartedCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<>::Register(registry);
    registry.RegisterObject<LevelStartedCommandSO, CommandSO<>>("LevelStartedCommandSO")
        .Field("_analyticsService", &LevelStartedCommandSO::_analyticsService)
        .Field("_levelService", &LevelStartedCommandSO::_levelService);
}

} // namespace Tarnwick::Framework
