/*
 * Reports a failure of the current level to analytics, with 0 as the stage, and changes no
 * progress, so the same level stays current for the next attempt.
 */
#include "framework/progress/commands/LevelFailCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

namespace Tarnwick::Framework {

void LevelFailCommandSO::Execute()
{
    AnalyticsServiceSO& analytics = RequiredAsset::Get(_analyticsService, *this, "_analyticsService");
    // Const because the level is only read; with none stored, the asset's starter level is what
    // gets reported.
    const LevelServiceSO& levels = RequiredAsset::Get(_levelService, *this, "_levelService");
    analytics.LevelFail(levels.CurrentLevel(), 0);
}

void LevelFailCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<>::Register(registry);
    registry.RegisterObject<LevelFailCommandSO, CommandSO<>>("LevelFailCommandSO")
        .Field("_analyticsService", &LevelFailCommandSO::_analyticsService)
        .Field("_levelService", &LevelFailCommandSO::_levelService);
}

} // namespace Tarnwick::Framework
