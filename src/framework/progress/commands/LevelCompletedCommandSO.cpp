/*
 * Moves the player on by one level: the finished level goes to analytics, the next one to the
 * level service, and a record of both to the bound entries.
 */
#include "framework/progress/commands/LevelCompletedCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/progress/RequiredAsset.h"

#include <limits>

namespace Tarnwick::Framework {

namespace {
// Adding 1 to the highest int would be undefined behaviour, so that level is returned unchanged
// and the old and new level are then equal.
int NextLevel(int level)
{
    return level < std::numeric_limits<int>::max() ? level + 1 : level;
}
} // namespace

void LevelCompletedCommandSO::Execute()
{
    LevelServiceSO& levels = RequiredAsset::Get(_levelService, *this, "_levelService");
    AnalyticsServiceSO& analytics = RequiredAsset::Get(_analyticsService, *this, "_analyticsService");
    // Copied before the level is stored, because afterwards the service no longer knows the old
    // one.
    const int oldLevel = levels.CurrentLevel();
    const int oldStage = levels.CurrentStage();
    // Reported before the advance, so an exception from analytics leaves the level where it was.
    analytics.LevelComplete(oldLevel, 0);
    levels.SetCurrentLevel(NextLevel(oldLevel));

    LevelProgressionData progression;
    progression.LevelProgressionType = ProgressionType::None;
    progression.StageProgressionType = ProgressionType::None;
    // Read back from the service. Completing level 4 at stage 2 reports 4, stores 5, and gives a
    // record with levels 5 and 4 and stage 2 twice.
    progression.CurrenLevel = levels.CurrentLevel();
    progression.CurrenStage = levels.CurrentStage();
    progression.OldLevel = oldLevel;
    progression.OldStage = oldStage;
    _onCompleteLevel.Invoke(progression);
}

void LevelCompletedCommandSO::Register(Engine::TypeRegistry& registry)
{
    CommandSO<>::Register(registry);
    registry.RegisterObject<LevelCompletedCommandSO, CommandSO<>>("LevelCompletedCommandSO")
        .Field("_levelService", &LevelCompletedCommandSO::_levelService)
        .Field("_analyticsService", &LevelCompletedCommandSO::_analyticsService)
        .Field("_onCompleteLevel", &LevelCompletedCommandSO::_onCompleteLevel);
}

} // namespace Tarnwick::Framework
