/*
 * Passes a clip's sound to the mixer once the platform is ready, and tells the derived output
 * about each sound that started. A refusal from the mixer goes back to the caller unchanged.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/AudioClip.h"

namespace Tarnwick::Engine {

AudioOutput::AudioOutput(int sampleRate, int voiceCount) : _mixer(sampleRate, voiceCount) {}

AudioPlayResult AudioOutput::Play(const AudioClip& clip, float volume, float pitch)
{
    if (!IsReady()) {
        return AudioPlayResult::NotReady;
    }
    // Buffer() may read the clip's file here, on first use.
    const AudioPlayResult result = _mixer.Play(clip.Buffer(), volume, pitch);
    if (result == AudioPlayResult::Started) {
        OnStarted(clip, volume, pitch);
    }
    return result;
}

void AudioOutput::OnStarted(const AudioClip& clip, float volume, float pitch)
{
    static_cast<void>(clip);
    static_cast<void>(volume);
    static_cast<void>(pitch);
}

} // namespace Tarnwick::Engine
