/*
 * Registers the framework's analytics types and then the game's level-fail command, so that the
 * command's registration follows the types it accompanies.
 */
#include "game/analytics/GameAnalyticsTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/analytics/AnalyticsTypes.h"
#include "game/analytics/LevelFailAnalyticsCommandSO.h"

namespace Tarnwick::Game {

void RegisterGameAnalyticsTypes()
{
    Framework::RegisterAnalyticsTypes();
    LevelFailAnalyticsCommandSO::Register(Engine::TypeRegistry::Instance());
}

} // namespace Tarnwick::Game
