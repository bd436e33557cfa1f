#pragma once

#include "engine/audio/AudioOutput.h"

#include <SDL.h>

#include <string>

namespace Tarnwick::Engine {

// Sound on the desktop: SDL2's default output device, stereo 32-bit floats, pulling from the
// mixer on SDL's audio thread. The device may open at another rate than asked; the mixer then
// mixes at the device's rate.
//
// Construction starts SDL's audio and opens the device; it throws std::runtime_error with SDL's
// reason when it cannot (no sound device, no sound server). Destruction closes the device, after
// which no more mixing runs.
class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput();
    ~SdlAudioOutput() override;

    // The SDL audio driver in use ("pulseaudio", "alsa" ...).
    std::string Driver() const;

    // Frames per block SDL asks the mixer for: about 12 ms at 44.1 kHz.
    static constexpr Uint16 blockFrames = 512;

private:
    static void SDLCALL Fill(void* self, Uint8* stream, int length);

    SDL_AudioDeviceID _device = 0;
};

} // namespace Tarnwick::Engine
