/*
 * Takes one move off the level found through _matchRepository, then raises the event with the
 * count read back from that level.
 */
#include "game/turn/UseMovementCommandSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/goals/Level.h"
#include "game/turn/LevelInPlay.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace Tarnwick::Game {

void UseMovementCommandSO::Execute()
{
    const std::shared_ptr<Level> level = LevelInPlay::Find(_matchRepository, *this);
    if (level == nullptr) {
        return;
    }
    const std::int32_t movements = level->GetMovements();
    // Subtracting from the lowest value would overflow, which is undefined for signed integers, so
    // that value is kept; 0 simply becomes -1.
    if (movements > std::numeric_limits<std::int32_t>::min()) {
        level->SetMovements(movements - 1);
    }
    // Raised even when nothing was subtracted.
    _movementUsedEvent.Invoke(level->GetMovements());
}

void UseMovementCommandSO::Register(Engine::TypeRegistry& registry)
{
    Framework::CommandSO<>::Register(registry);
    registry.RegisterObject<UseMovementCommandSO, Framework::CommandSO<>>("UseMovementCommandSO")
        .Field("_matchRepository", &UseMovementCommandSO::_matchRepository)
        .Field("_movementUsedEvent", &UseMovementCommandSO::_movementUsedEvent);
}

} // namespace Tarnwick::Game
