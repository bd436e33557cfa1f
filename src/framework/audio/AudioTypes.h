#pragma once

namespace Tarnwick::Framework {

// Registers the framework's sound types: AudioServiceSO, PlayAudioClipCommandSO and
// PlayAudioClipSequenceCommandSO, and what they build on (the engine's AudioClip, the value
// states with AudioClipSO, the command bases). Safe to call more than once.
void RegisterAudioTypes();

} // namespace Tarnwick::Framework
