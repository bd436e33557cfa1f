/*
 * Checks the level in play after a placement and raises at most one outcome event, testing
 * completion before the remaining moves.
 */
#include "game/turn/ProcessesMovementCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "engine/time/Time.h"
#include "game/goals/Level.h"
#include "game/turn/LevelInPlay.h"

#include <memory>

namespace Tarnwick::Game {

void ProcessesMovementCommandSO::Execute()
{
    const std::shared_ptr<Level> level = LevelInPlay::Find(_matchRepository, *this);
    if (level == nullptr) {
        return;
    }
    // The frame count is read only for a completed level. With completion stamped at frame 120 and
    // no moves left, a run in frame 120 raises only `_levelCompleted`, because of the return; a
    // run in frame 121 raises `_noMoveMovements`.
    if (level->IsCompleted() && level->GetCompleteFrame() == Engine::Time::Current().GetFrameCount()) {
        _levelCompleted.Invoke();
        return;
    }
    if (level->GetMovements() <= 0) {
        _noMoveMovements.Invoke();
    }
}

void ProcessesMovementCommandSO::Register(Engine::TypeRegistry& registry)
{
    Framework::CommandSO<>::Register(registry);
    registry.RegisterObject<ProcessesMovementCommandSO, Framework::CommandSO<>>("ProcessesMovementCommandSO")
        .Field("_matchRepository", &ProcessesMovementCommandSO::_matchRepository)
        .Field("_movementUsedEvent", &ProcessesMovementCommandSO::_movementUsedEvent)
        .Field("_levelCompleted", &ProcessesMovementCommandSO::_levelCompleted)
        .Field("_noMoveMovements", &ProcessesMovementCommandSO::_noMoveMovements);
}

} // namespace Tarnwick::Game
