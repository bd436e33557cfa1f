#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/audio/AudioPlayResult.h"
#include "engine/core/Ref.h"
#include "framework/services/IService.h"
#include "framework/valuestate/AudioClipSO.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Plays sounds for content, unless sound is muted: the player's persisted mute flag
// (`_muteState`) or a temporary mute (`_temporallyMuteState`, set while something else plays
// sound) silences it; each is optional and a missing one mutes nothing. A sound goes to the
// running game's platform output (PlatformBackend::GetAudioOutput) at the AudioClipSO's volume
// and pitch.
//
// A sound that cannot play is dropped and the game goes on. Content faults are written to the
// debug log as errors naming this service and the AudioClipSO: a clip that is not set, a volume
// or pitch the mixer refuses, no running game. What the platform decides is not logged: a
// platform without sound, a browser before the player's first touch, every voice busy, the
// master mute (a clip whose file could not be read was logged when it loaded).
class AudioServiceSO final : public Engine::AssetObject, public IService {
public:
    // True when either mute state is set.
    bool IsMuted();

    // Plays `clip` and says what became of it (Muted when this service is muted).
    Engine::AudioPlayResult Play(const AudioClipSO& clip);

    // Registers "AudioServiceSO" with its fields "_muteState" and "_temporallyMuteState" and the
    // methods "Play" (a constant AudioClipSO argument) and "IsMuted".
    static void Register(Engine::TypeRegistry& registry);

private:
    void Report(const AudioClipSO& clip, Engine::AudioPlayResult result) const;

    Engine::Ref<BoolValuePersistentStateSO> _muteState;
    Engine::Ref<BoolValuePersistentStateSO> _temporallyMuteState;
};

} // namespace Tarnwick::Framework
