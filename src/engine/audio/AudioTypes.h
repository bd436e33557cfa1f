#pragma once

namespace Tarnwick::Engine {

// Registers the sound types with the type registry: AudioClip (an asset object). AssetObject must
// be registered before (RegisterEngineTypes does that). Safe to call more than once.
void RegisterAudioTypes();

} // namespace Tarnwick::Engine
