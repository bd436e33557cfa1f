/*
 * Enters the hand, the controller and the grid dictionary in the process-wide type registry, each
 * record before the type that holds it, so Entry goes ahead of its dictionary.
 */
#include "game/level/LevelControllerTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/level/LevelBoardGridDictionarySO.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"

namespace Tarnwick::Game {

void RegisterLevelControllerTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    LevelBoardGridDictionarySO::Entry::Register(registry);
    LevelBoardGridDictionarySO::Register(registry);
    LevelHand::Register(registry);
    LevelController::Register(registry);
}

} // namespace Tarnwick::Game
