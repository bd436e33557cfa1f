#pragma once

#include "engine/audio/AudioBuffer.h"
#include "engine/audio/AudioPlayResult.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Tarnwick::Engine {

// The software mixer every audio output shares: a fixed set of voices, each playing one sound
// buffer at a volume and a pitch, summed into interleaved stereo floats at the output's rate.
//
// Pitch is a change of playback rate: a voice steps through its buffer by pitch × buffer rate /
// output rate frames per output frame, reading between samples by linear interpolation, so pitch
// 2 plays an octave up in half the time. A mono buffer plays on both channels. The sum is
// clipped to [-1, 1].
//
// Play takes a free voice or refuses (no voice is taken from a playing sound). Muting stops every
// voice and refuses plays until unmuted, so a mute is silence from the moment it is set.
//
// Mix runs on the platform's audio thread (SDL) or the page's main thread (browser) and
// allocates nothing: the voices are made once, and a finished voice keeps its buffer until a
// later Play reuses the voice, so no buffer is freed while mixing. Every operation takes the
// mixer's lock.
class AudioMixer {
public:
    static constexpr int defaultVoiceCount = 16;
    // The pitch range a voice plays.
    static constexpr float lowestPitch = 1.0f / 16.0f;
    static constexpr float highestPitch = 16.0f;

    // Throws std::invalid_argument when the rate or the voice count is not positive.
    explicit AudioMixer(int sampleRate, int voiceCount = defaultVoiceCount);

    int SampleRate() const;
    int VoiceCount() const { return static_cast<int>(_voices.size()); }
    // Stops every voice and mixes at `sampleRate` from now on (for a device that opened at
    // another rate than asked). Throws std::invalid_argument when it is not positive.
    void SetSampleRate(int sampleRate);

    // Starts `buffer` on a free voice. Volumes above 1 play at 1. Refuses (and says why) an empty
    // buffer, a volume below 0 or not a number, a pitch outside [lowestPitch, highestPitch],
    // a muted mixer, and a request when every voice is busy.
    AudioPlayResult Play(std::shared_ptr<const AudioBuffer> buffer, float volume, float pitch);

    // Writes output.size() / 2 stereo frames (left, right) of the playing voices into `output`,
    // advancing them; silence when nothing plays. An odd last float is set to 0.
    void Mix(std::span<float> output);

    void SetMuted(bool muted);
    bool IsMuted() const;
    void StopAll();
    // The voices playing now.
    int ActiveVoices() const;

private:
    struct Voice {
        std::shared_ptr<const AudioBuffer> buffer;
        double position = 0.0; // in buffer frames
        double step = 0.0;     // buffer frames per output frame
        float volume = 0.0f;
        bool playing = false;
    };

    static AudioPlayResult Check(const std::shared_ptr<const AudioBuffer>& buffer, float volume, float pitch);
    // Adds one voice to `output`; false once it has played to its end.
    static bool MixVoice(Voice& voice, std::span<float> output);
    void StopAllLocked();

    mutable std::mutex _lock;
    std::vector<Voice> _voices;
    int _sampleRate;
    bool _muted = false;
};

} // namespace Tarnwick::Engine
