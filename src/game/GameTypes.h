#pragma once

namespace Tarnwick::Game {

// Registers every serialisable game type (and the framework's, which they build on) with the
// engine's type registry. Safe to call more than once.
void RegisterGameTypes();

} // namespace Tarnwick::Game
