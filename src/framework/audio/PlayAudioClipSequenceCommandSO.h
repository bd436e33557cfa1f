#pragma once

#include "engine/core/Ref.h"
#include "framework/audio/AudioServiceSO.h"
#include "framework/commands/CommandSO.h"
#include "framework/valuestate/AudioClipSO.h"

#include <cstddef>
#include <vector>

namespace Tarnwick::Engine {
class TypeRegistry;
}

namespace Tarnwick::Framework {

// Plays the next sound of a list on each run, for a series of steps that should rise (the stages
// of a sweep: one clip per stage, each a little higher): the first run plays the first clip, the
// second run the second, and every run past the end plays the last one again. "Reset" starts the
// list over; content runs it where a new series begins (and the list starts over when the asset
// loads). Muting silences the clips but the list still moves on, so a series stays in step.
//
// Throws std::logic_error when the service is not set, the list is empty or the clip due is none.
class PlayAudioClipSequenceCommandSO final : public CommandSO<> {
public:
    void Execute() override;
    void Reset() { _next = 0; }

    // The index of the clip the next run plays.
    std::size_t NextIndex() const { return _next; }

    // Registers "PlayAudioClipSequenceCommandSO" with its fields "_audioService" and
    // "_audioClips" and the method "Reset".
    static void Register(Engine::TypeRegistry& registry);

protected:
    void OnLoaded() override { Reset(); }

private:
    Engine::Ref<AudioServiceSO> _audioService;
    std::vector<Engine::Ref<AudioClipSO>> _audioClips;
    std::size_t _next = 0;
};

} // namespace Tarnwick::Framework
