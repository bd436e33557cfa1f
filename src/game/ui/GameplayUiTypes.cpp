/*
 * Enters the gameplay screen's types in the process-wide type registry, with the goal item's
 * animation record ahead of the item that holds it by value.
 */
#include "game/ui/GameplayUiTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/ui/GameplayWindow.h"
#include "game/ui/GoalUIItem.h"
#include "game/ui/LevelIdLabel.h"

namespace Tarnwick::Game {

void RegisterGameplayUiTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    GoalUIItem::Animation::Register(registry);
    GoalUIItem::Register(registry);
    GameplayWindow::Register(registry);
    LevelIdLabel::Register(registry);
}

} // namespace Tarnwick::Game
