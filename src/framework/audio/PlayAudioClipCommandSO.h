#pragma once

#include "engine/core/Ref.h"
#include "framework/audio/AudioServiceSO.h"
#include "framework/commands/CommandSO.h"
#include "framework/valuestate/AudioClipSO.h"

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Plays one sound through the audio service, which drops it while sound is muted. Throws
// std::logic_error when the service or the clip is not set.
class PlayAudioClipCommandSO final : public CommandSO<> {
public:
    void Execute() override;

    // Registers "PlayAudioClipCommandSO" with its fields "_audioService" and "_audioClip".
    static void Register(Engine::TypeRegistry& registry);

private:
    Engine::Ref<AudioServiceSO> _audioService;
    Engine::Ref<AudioClipSO> _audioClip;
};

} // namespace Tarnwick::Framework
