#pragma once

namespace Tarnwick::Framework {

// Registers every serialisable framework type with the engine's type registry.
// Safe to call more than once.
void RegisterFrameworkTypes();

} // namespace Tarnwick::Framework
