#pragma once

#include "engine/audio/AudioOutput.h"
#include "engine/audio/PlayedSound.h"

#include <vector>

namespace Tarnwick::Engine {

// The output of the headless backend: it mixes like every output (same voices, mute and
// refusals) but sends the sound nowhere, and records every sound that started, in order, for
// tests to read. The headless backend advances it by each frame's virtual time, so a voice is
// busy for as long as its sound would be heard.
class HeadlessAudioOutput final : public AudioOutput {
public:
    HeadlessAudioOutput() = default;

    const std::vector<PlayedSound>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

    // Mixes `seconds` of sound into a scratch block and drops it; a longer step than
    // longestAdvanceSeconds mixes only that much.
    void Advance(double seconds);

    static constexpr double longestAdvanceSeconds = 60.0;

private:
    void OnStarted(const AudioClip& clip, float volume, float pitch) override;

    static constexpr int blockFrames = 512;

    std::vector<PlayedSound> _played;
    std::vector<float> _block = std::vector<float>(blockFrames * 2);
    double _owedFrames = 0.0; // the fraction of a frame carried to the next Advance
};

} // namespace Tarnwick::Engine
