#include "engine/sdl/SdlAudioOutput.h"

#include <span>
#include <stdexcept>

namespace Tarnwick::Engine {

SdlAudioOutput::SdlAudioOutput()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw std::runtime_error(std::string("cannot start SDL's audio: ") + SDL_GetError());
    }
    SDL_AudioSpec wanted{};
    wanted.freq = defaultSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = blockFrames;
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // SDL converts format and channels when the device differs; only the rate is taken as the
    // device has it, so the mixer resamples once rather than SDL twice.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("cannot open a sound device: " + reason);
    }
    Mixer().SetSampleRate(obtained.freq);
    SDL_PauseAudioDevice(_device, 0);
}

SdlAudioOutput::~SdlAudioOutput()
{
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::string SdlAudioOutput::Driver() const
{
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr ? driver : "";
}

void SDLCALL SdlAudioOutput::Fill(void* self, Uint8* stream, int length)
{
    auto& output = *static_cast<SdlAudioOutput*>(self);
    const auto floats = static_cast<std::size_t>(length) / sizeof(float);
    output.Mixer().Mix(std::span<float>(reinterpret_cast<float*>(stream), floats));
}

} // namespace Tarnwick::Engine
