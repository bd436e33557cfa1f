/*
 * Puts the gameplay types into the engine's shared type registry by calling each class's static
 * Register in turn, then the settings types' own function, so a type added to this group needs its
 * call here as well.
 */
#include "game/gameplay/GameplayTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "framework/services/SceneLoaderServiceSO.h"
#include "game/gameplay/FirstStepsGuide.h"
#include "game/gameplay/GameplayLayout.h"
#include "game/gameplay/HintController.h"
#include "game/gameplay/LevelOutcomeGate.h"
#include "game/levelsource/LevelSolutionSO.h"
#include "game/settings/SettingsTypes.h"

namespace Tarnwick::Game {

void RegisterGameplayTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    Framework::SceneLoaderServiceSO::Register(registry);
    FirstStepsGuide::Register(registry);
    GameplayLayout::Register(registry);
    HintController::Register(registry);
    LevelOutcomeGate::Register(registry);
    LevelSolutionSO::Register(registry);
    RegisterSettingsTypes();
}

} // namespace Tarnwick::Game
