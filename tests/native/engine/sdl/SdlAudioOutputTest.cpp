/*
 * Checks that sound opens on a named SDL driver, plays and mutes, and that a backend whose audio
 * cannot start carries on without it. A small guard sets the driver's environment variable for a
 * scope and puts the old value back afterwards. It has to exist before the audio is opened.
 */
#include "engine/sdl/SdlAudioOutput.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/log/LogCapture.h"
#include "engine/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// Picks SDL's audio driver for one test (SDL reads SDL_AUDIODRIVER when its audio starts): the
// "dummy" driver plays into nothing but runs the mixer as a device would, on SDL's audio thread.
class AudioDriver {
public:
    explicit AudioDriver(const char* name)
    {
        // The value is copied before setenv runs, since the pointer from getenv may not stay valid
        // after the variable changes.
        if (const char* previous = std::getenv("SDL_AUDIODRIVER")) {
            _previous = previous;
        }
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver()
    {
        // An empty saved value means there was nothing to put back, so the variable is removed.
        if (_previous.empty()) {
            unsetenv("SDL_AUDIODRIVER");
        } else {
            setenv("SDL_AUDIODRIVER", _previous.c_str(), 1);
        }
    }
    // A copy would restore the variable a second time, at the wrong moment.
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::string _previous;
};

TEST(SdlAudioOutputTest, OpensADeviceAndMixesAtItsRate)
{
    AudioDriver driver("dummy");
    SdlAudioOutput output;
    EXPECT_EQ(output.Driver(), "dummy");
    EXPECT_GT(output.Mixer().SampleRate(), 0);
    EXPECT_TRUE(output.IsReady());

    auto clip = std::make_shared<AudioClip>();
    // One second of mono sound, long enough to be still playing when the output is muted just
    // below.
    clip->SetBuffer(AudioBuffer(22050, 1, std::vector<std::int16_t>(22050, 1000)));
    EXPECT_EQ(output.Play(*clip, 0.5f, 1.5f), AudioPlayResult::Started);
    output.SetMuted(true);
    EXPECT_EQ(output.Mixer().ActiveVoices(), 0);
    EXPECT_EQ(output.Play(*clip), AudioPlayResult::Muted);
}

TEST(SdlAudioOutputTest, WithoutASoundDeviceTheGamePlaysSilentWithAWarning)
{
    RegisterEngineTypes();
    SdlWindowOptions options;
    options.size = {64, 64};
    options.vsync = false;
    SdlBackend backend(options);
    EXPECT_EQ(backend.GetAudioOutput(), nullptr);
    {
        // The inner scope removes the bad driver name before the working one is set. The failed
        // attempt leaves no output behind, and the same backend can try again.
        AudioDriver driver("no-such-driver");
        LogCapture log;
        EXPECT_FALSE(backend.OpenAudio());
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "the game plays without sound: cannot start SDL's audio"));
        EXPECT_EQ(backend.GetAudioOutput(), nullptr);
    }
    AudioDriver driver("dummy");
    EXPECT_TRUE(backend.OpenAudio());
    ASSERT_NE(backend.GetAudioOutput(), nullptr);
    EXPECT_TRUE(backend.OpenAudio()); // once open it stays the same output
}

} // namespace
} // namespace Tarnwick::Engine
