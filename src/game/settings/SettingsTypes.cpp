/*
 * Adds the settings components to the shared registry; registering the panel also brings in the
 * language record its list holds.
 */
#include "game/settings/SettingsTypes.h"

#include "engine/reflection/TypeRegistry.h"
#include "game/settings/SettingsPanel.h"
#include "game/settings/TranslatedText.h"

namespace Tarnwick::Game {

void RegisterSettingsTypes()
{
    Engine::TypeRegistry& registry = Engine::TypeRegistry::Instance();
    SettingsPanel::Register(registry);
    TranslatedText::Register(registry);
}

} // namespace Tarnwick::Game
