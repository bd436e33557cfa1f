/*
 * Starts a match from the level source that belongs to the current level number. Execute takes its
 * three services, loads the source, creates the match level, fills it with goals and raises the
 * event last, so listeners find the level with its goals in place.
 */
#include "game/levelsource/CreateLevelCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/commands/CommandDepthGuard.h"
#include "framework/progress/RequiredAsset.h"
#include "game/goals/Goal.h"
#include "game/goals/Level.h"
#include "game/turn/MatchServiceSO.h"

namespace Tarnwick::Game {

void CreateLevelCommandSO::Execute()
{
    // Held until Execute returns, so a listener that runs this command again from the event is
    // counted as one level deeper.
    const Framework::CommandDepthGuard guard(_depth, *this);
    // The three references are resolved before CreateMatch, so a missing one throws with no match
    // created.
    const Framework::LevelServiceSO& levels = Framework::RequiredAsset::Get(_levelService, *this, "_levelService");
    const LevelLoaderServiceSO& loader = Framework::RequiredAsset::Get(_levelLoader, *this, "_levelLoader");
    MatchServiceSO& matches = Framework::RequiredAsset::Get(_matchRepository, *this, "_matchRepository");

    const Engine::Ref<LevelPrototypeSO> source = loader.Load(levels.CurrentLevel());
    const std::shared_ptr<Level> level = matches.CreateMatch(source->GetMoves());
    for (std::shared_ptr<Goal>& goal : source->CreateGoals()) {
        level->AddGoal(std::move(goal));
    }
    _levelCreatedEvent.Invoke(LevelCreatedEventData{source});
}

void CreateLevelCommandSO::Register(Engine::TypeRegistry& registry)
{
    Framework::CommandSO<>::Register(registry);
    registry.RegisterObject<CreateLevelCommandSO, Framework::CommandSO<>>("CreateLevelCommandSO")
        .Field("_levelService", &CreateLevelCommandSO::_levelService)
        .Field("_levelLoader", &CreateLevelCommandSO::_levelLoader)
        .Field("_matchRepository", &CreateLevelCommandSO::_matchRepository)
        .Field("_levelCreatedEvent", &CreateLevelCommandSO::_levelCreatedEvent);
}

} // namespace Tarnwick::Game
