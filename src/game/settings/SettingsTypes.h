#pragma once

namespace Tarnwick::Game {

// Registers the settings panel and the translated label (TranslatedText). Needs the tile and level
// types registered first (RegisterGameplayTypes calls it after them). Safe to call more than once.
void RegisterSettingsTypes();

} // namespace Tarnwick::Game
