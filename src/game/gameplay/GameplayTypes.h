#pragma once

namespace Tarnwick::Game {

// Registers the types the gameplay scene and its content add: the layout of the view, the gate
// of the level's outcome, the scene loader service, the known solutions of levels, and the
// settings panel with its translated labels (RegisterSettingsTypes). Needs the game's level types
// registered first (RegisterGameTypes).
void RegisterGameplayTypes();

} // namespace Tarnwick::Game
