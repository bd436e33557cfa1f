#pragma once

namespace Tarnwick::Framework {

// Registers the temporary mute command, with the user settings, value state, channel and
// command types it builds on. Safe to call more than once.
void RegisterMuteTypes();

} // namespace Tarnwick::Framework
