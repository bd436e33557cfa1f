/*
 * Mixes a fixed set of voices into stereo floats. Play sets up a free voice under the lock, and
 * each Mix call adds every playing voice to the output, moves it on and frees it at its end. A
 * voice counts as free as soon as `playing` is false, even while it still holds a buffer. `_lock`
 * guards the voices' state, the rate and the mute flag.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

namespace Tarnwick::Engine {

namespace {
// Maps 16-bit samples to floats: -32768 becomes -1 and 16384 becomes 0.5.
constexpr float sampleScale = 1.0f / 32768.0f;

// Returns the rate so that the constructor can check it in its initialiser list.
int CheckedRate(int sampleRate)
{
    if (sampleRate <= 0) {
        throw std::invalid_argument("the mixer's sample rate must be positive, not " + std::to_string(sampleRate));
    }
    return sampleRate;
}

// The sample of `channel` at `frame`, or silence past the end.
float SampleAt(const AudioBuffer& buffer, std::size_t frame, int channel)
{
    if (frame >= buffer.FrameCount()) {
        return 0.0f;
    }
    // Samples are interleaved: the right channel (1) of stereo frame 3 is at 3 * 2 + 1 = 7.
    const std::size_t index = frame * static_cast<std::size_t>(buffer.Channels()) + static_cast<std::size_t>(channel);
    return static_cast<float>(buffer.Samples()[index]) * sampleScale;
}
} // namespace

AudioMixer::AudioMixer(int sampleRate, int voiceCount) : _sampleRate(CheckedRate(sampleRate))
{
    if (voiceCount <= 0) {
        throw std::invalid_argument("the mixer needs at least one voice, not " + std::to_string(voiceCount));
    }
    _voices.resize(static_cast<std::size_t>(voiceCount));
}

int AudioMixer::SampleRate() const
{
    std::lock_guard guard(_lock);
    return _sampleRate;
}

void AudioMixer::SetSampleRate(int sampleRate)
{
    // Throws before anything is stopped, so a bad rate leaves the mixer as it was.
    CheckedRate(sampleRate);
    std::lock_guard guard(_lock);
    // A playing voice's step was worked out for the old rate and would be wrong at the new one.
    StopAllLocked();
    _sampleRate = sampleRate;
}

AudioPlayResult AudioMixer::Check(const std::shared_ptr<const AudioBuffer>& buffer, float volume, float pitch)
{
    if (buffer == nullptr || buffer->IsEmpty()) {
        return AudioPlayResult::InvalidClip;
    }
    // The negated comparison also catches NaN, for which every ordered comparison is false;
    // isfinite then refuses infinity.
    if (!(volume >= 0.0f) || !std::isfinite(volume)) {
        return AudioPlayResult::InvalidVolume;
    }
    if (!(pitch >= lowestPitch && pitch <= highestPitch)) {
        return AudioPlayResult::InvalidPitch;
    }
    return AudioPlayResult::Started;
}

AudioPlayResult AudioMixer::Play(std::shared_ptr<const AudioBuffer> buffer, float volume, float pitch)
{
    const AudioPlayResult check = Check(buffer, volume, pitch);
    if (check != AudioPlayResult::Started) {
        return check;
    }
    std::unique_lock guard(_lock);
    if (_muted) {
        return AudioPlayResult::Muted;
    }
    const auto voice = std::find_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return !voice.playing; });
    if (voice == _voices.end()) {
        return AudioPlayResult::NoFreeVoice;
    }
    // A 22050 Hz buffer at pitch 1 into 44100 Hz output steps 0.5 frames at a time, so each buffer
    // frame spans two output frames.
    const double step = static_cast<double>(pitch) * buffer->SampleRate() / _sampleRate;
    // The buffer the voice held before goes after the lock is released, so mixing never waits on
    // its memory being freed.
    std::swap(voice->buffer, buffer);
    voice->position = 0.0;
    voice->step = step;
    voice->volume = std::min(volume, 1.0f);
    voice->playing = true;
    guard.unlock();
    return AudioPlayResult::Started;
}

bool AudioMixer::MixVoice(Voice& voice, std::span<float> output)
{
    const AudioBuffer& buffer = *voice.buffer;
    const double end = static_cast<double>(buffer.FrameCount());
    // A mono buffer has no channel 1, so both sides read channel 0.
    const int right = buffer.Channels() > 1 ? 1 : 0;
    // `frame` counts floats, two per stereo frame; testing frame + 1 leaves an odd last float
    // alone.
    for (std::size_t frame = 0; frame + 1 < output.size(); frame += 2) {
        if (voice.position >= end) {
            return false;
        }
        const auto index = static_cast<std::size_t>(voice.position);
        // At position 2.25 the index is 2 and `between` is 0.25, so samples 0.4 and 0.8 give 0.5.
        // On the last frame the next sample is read as silence.
        const auto between = static_cast<float>(voice.position - static_cast<double>(index));
        const float left0 = SampleAt(buffer, index, 0);
        const float left1 = SampleAt(buffer, index + 1, 0);
        const float right0 = SampleAt(buffer, index, right);
        const float right1 = SampleAt(buffer, index + 1, right);
        output[frame] += (left0 + (left1 - left0) * between) * voice.volume;
        output[frame + 1] += (right0 + (right1 - right0) * between) * voice.volume;
        voice.position += voice.step;
    }
    // A voice that ends exactly with this block is freed now, not on the next Mix.
    return voice.position < end;
}

void AudioMixer::Mix(std::span<float> output)
{
    // Voices add to the output, so it must start at zero.
    std::fill(output.begin(), output.end(), 0.0f);
    std::lock_guard guard(_lock);
    for (Voice& voice : _voices) {
        if (voice.playing) {
            voice.playing = MixVoice(voice, output);
        }
    }
    // Clipped only once all voices are summed: 0.8 + 0.7 - 0.5 gives 1.0, where clipping along the
    // way would give 0.5.
    for (float& sample : output) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

void AudioMixer::SetMuted(bool muted)
{
    std::lock_guard guard(_lock);
    _muted = muted;
    // Stopping under the same lock as the flag lets no Play start a voice in between.
    if (muted) {
        StopAllLocked();
    }
}

bool AudioMixer::IsMuted() const
{
    std::lock_guard guard(_lock);
    return _muted;
}

void AudioMixer::StopAll()
{
    std::lock_guard guard(_lock);
    StopAllLocked();
}

// The caller must hold `_lock`, which is not recursive. Buffers stay with their voices, so nothing
// is freed here.
void AudioMixer::StopAllLocked()
{
    for (Voice& voice : _voices) {
        voice.playing = false;
    }
}

int AudioMixer::ActiveVoices() const
{
    std::lock_guard guard(_lock);
    const auto playing = std::count_if(_voices.begin(), _voices.end(), [](const Voice& voice) { return voice.playing; });
    return static_cast<int>(playing);
}

} // namespace Tarnwick::Engine
