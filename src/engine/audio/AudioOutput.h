#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioPlayResult.h"

namespace Tarnwick::Engine {

class AudioClip;

// Where the running game's sound goes: the platform backend's output (PlatformBackend::
// GetAudioOutput) over the shared software mixer. The desktop output feeds SDL's audio device,
// the browser output the page's Web Audio, and the headless one records what was played.
//
// Main thread only, apart from the mixing the platform pulls (see AudioMixer).
class AudioOutput {
public:
    static constexpr int defaultSampleRate = 44100;

    explicit AudioOutput(int sampleRate = defaultSampleRate, int voiceCount = AudioMixer::defaultVoiceCount);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    virtual ~AudioOutput() = default;

    // Plays `clip` at `volume` (0 to 1) and `pitch` (a playback rate, 1 as recorded); the result
    // says why it does not play when it does not (see AudioMixer::Play; NotReady before the
    // platform can play).
    AudioPlayResult Play(const AudioClip& clip, float volume = 1.0f, float pitch = 1.0f);

    // The master mute: silences everything at once and refuses plays until lifted.
    void SetMuted(bool muted) { _mixer.SetMuted(muted); }
    bool IsMuted() const { return _mixer.IsMuted(); }

    // False while the platform cannot play yet (a browser before the first touch or click).
    virtual bool IsReady() const { return true; }

    AudioMixer& Mixer() { return _mixer; }
    const AudioMixer& Mixer() const { return _mixer; }

protected:
    // After a clip started on a voice.
    virtual void OnStarted(const AudioClip& clip, float volume, float pitch);

private:
    AudioMixer _mixer;
};

} // namespace Tarnwick::Engine
