/*
 * Creates levels and keeps the latest as the state that LevelInPlay::Find reads back, until the
 * next creation replaces it.
 */
#include "game/turn/MatchServiceSO.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/goals/Level.h"

namespace Tarnwick::Game {

std::shared_ptr<Level> MatchServiceSO::CreateMatch(int movements)
{
    _currentMatch = std::make_shared<Level>(movements);
    return _currentMatch;
}

void MatchServiceSO::Register(Engine::TypeRegistry& registry)
{
    registry.RegisterObject<MatchServiceSO, Engine::AssetObject>("MatchServiceSO");
}

} // namespace Tarnwick::Game
