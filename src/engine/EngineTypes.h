#pragma once

namespace Tarnwick::Engine {

// Registers every serialisable engine type with the type registry. Safe to call more than once.
void RegisterEngineTypes();

} // namespace Tarnwick::Engine
