#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// One sound as designers set it up: the clip, and the volume and pitch to play it at (1 each
// unless set). The clip is a reference to the engine's AudioClip asset, which reads the sound
// from its WAV file; the framework's audio service plays it (framework/audio).
class AudioClipSO final : public Engine::AssetObject {
public:
    const Engine::Ref<Engine::AudioClip>& GetClip() const { return audioClip; }
    float GetVolume() const { return volume; }
    float GetPitch() const { return pitch; }

    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<Engine::AudioClip> audioClip;
    float volume = 1.0f;
    float pitch = 1.0f;
};

} // namespace Tarnwick::Framework
