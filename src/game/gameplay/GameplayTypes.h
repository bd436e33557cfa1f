#pragma once

namespace Tarnwick::Game {

// Registers the types the gameplay scene and its content add: the layout of the view, the gate
// of the level's outcome, the scene loader service and the known solutions of levels. Needs the
// game's level types registered first (RegisterGameTypes).
void RegisterGameplayTypes();

} // namespace Tarnwick::Game
