/*
 * Stands in for a sound device by mixing as many frames as the given time covers, so voices run
 * out as they would when heard.
 */
#include "engine/audio/HeadlessAudioOutput.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace Tarnwick::Engine {

void HeadlessAudioOutput::Advance(double seconds)
{
    if (!(seconds > 0.0)) {
        return;
    }
    // At 44100 Hz, 0.0001 s owes 4.41 frames: 4 are mixed and 0.41 is carried over.
    _owedFrames += std::min(seconds, longestAdvanceSeconds) * Mixer().SampleRate();
    const double whole = std::floor(_owedFrames);
    _owedFrames -= whole;
    // 735 frames are mixed as blocks of 512 and 223.
    for (auto left = static_cast<long long>(whole); left > 0; left -= blockFrames) {
        const auto frames = static_cast<std::size_t>(std::min<long long>(left, blockFrames));
        Mixer().Mix(std::span<float>(_block.data(), frames * 2));
    }
}

void HeadlessAudioOutput::OnStarted(const AudioClip& clip, float volume, float pitch)
{
    _played.push_back(PlayedSound{clip.Describe(), volume, pitch});
}

} // namespace Tarnwick::Engine
