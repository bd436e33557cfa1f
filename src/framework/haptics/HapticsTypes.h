#pragma once

namespace Tarnwick::Framework {

// Registers the user settings service, the haptics service with its two engines and the two
// haptics commands, with the value states and commands they build on. Safe to call more than once.
void RegisterHapticsTypes();

} // namespace Tarnwick::Framework
