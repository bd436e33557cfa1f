/*
 * Plays clips made in code through the headless backend's audio output, which needs no sound
 * device. The output keeps a list of the sounds that started and runs a real mixer on virtual
 * time. That time moves on through Application::RunFrame or through direct calls to Advance, and
 * voices end as it passes.
 */
#include "engine/audio/HeadlessAudioOutput.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// A clip of `seconds` of quiet sound at 1000 Hz.
std::shared_ptr<AudioClip> Clip(const std::string& name, double seconds)
{
    auto clip = std::make_shared<AudioClip>();
    clip->SetName(name);
    // Rounding keeps a product that lands just below a whole number from losing a sample, as a
    // plain cast would cut it off.
    clip->SetBuffer(AudioBuffer(1000, 1, std::vector<std::int16_t>(static_cast<std::size_t>(std::llround(seconds * 1000)), 100)));
    return clip;
}

class HeadlessAudioOutputTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    TemporaryFolder folder;
    HeadlessBackend backend;
    Application app{backend, folder.Path()};
};

TEST_F(HeadlessAudioOutputTest, TheRunningGamesOutputRecordsWhatStartedInOrder)
{
    AudioOutput* output = app.GetBackend().GetAudioOutput();
    ASSERT_EQ(output, &backend.Audio());
    auto pop = Clip("Pop", 0.1);
    auto ding = Clip("Ding", 0.1);

    EXPECT_EQ(output->Play(*pop), AudioPlayResult::Started);
    EXPECT_EQ(output->Play(*ding, 0.5f, 1.5f), AudioPlayResult::Started);
    EXPECT_EQ(output->Play(*ding, 1.0f, 0.0f), AudioPlayResult::InvalidPitch);
    output->SetMuted(true);
    EXPECT_EQ(output->Play(*pop), AudioPlayResult::Muted);
    output->SetMuted(false);

    // The play with pitch 0 and the one made while muted are missing here, because just the sounds
    // that started are recorded.
    const std::vector<PlayedSound> expected = {{"Pop", 1.0f, 1.0f}, {"Ding", 0.5f, 1.5f}};
    EXPECT_EQ(backend.Audio().Played(), expected);
    backend.Audio().ClearPlayed();
    EXPECT_TRUE(backend.Audio().Played().empty());
}

// Voices stay busy for as long as their sound lasts in the game's virtual time, as on a device.
TEST_F(HeadlessAudioOutputTest, AVoiceIsBusyForTheSoundsLengthInFrames)
{
    struct Case {
        double seconds;
        float pitch;
        int busyFrames; // at 60 frames a second: the length in frames, rounded up
    };
    // At 60 frames a second 0.09 s is 5.4 frames, so the voice is busy for 6; at pitch 2 it is
    // 2.7, so 3. For 0.49 s the length is 29.4 frames, and 58.8 at half pitch.
    for (const Case test : {Case{0.09, 1.0f, 6}, Case{0.09, 2.0f, 3}, Case{0.49, 1.0f, 30}, Case{0.49, 0.5f, 59}}) {
        SCOPED_TRACE(test.seconds);
        SCOPED_TRACE(test.pitch);
        auto clip = Clip("Pop", test.seconds);
        ASSERT_EQ(backend.Audio().Play(*clip, 1.0f, test.pitch), AudioPlayResult::Started);
        int frames = 0;
        // Running until the voice ends also leaves the mixer idle for the next case; the limit
        // stops a voice that does not end.
        while (backend.Audio().Mixer().ActiveVoices() > 0 && frames < 1000) {
            app.RunFrame();
            ++frames;
        }
        EXPECT_EQ(frames, test.busyFrames);
    }
}

TEST_F(HeadlessAudioOutputTest, AdvancingSkipsNothingAndIgnoresNonPositiveSteps)
{
    auto clip = Clip("Pop", 0.01); // 10 frames at 1000 Hz, 441 at the output's 44.1 kHz
    backend.Audio().Play(*clip);
    backend.Audio().Advance(0.0);
    backend.Audio().Advance(-1.0);
    EXPECT_EQ(backend.Audio().Mixer().ActiveVoices(), 1);
    // Nine steps of 0.001 s make 396.9 output frames, short of the 441 that the clip lasts. The
    // last step of 0.0011 s adds 48.51, which takes the total past the end.
    for (int i = 0; i < 9; ++i) {
        backend.Audio().Advance(0.001); // fractions of an output frame are carried over
    }
    EXPECT_EQ(backend.Audio().Mixer().ActiveVoices(), 1);
    backend.Audio().Advance(0.0011);
    EXPECT_EQ(backend.Audio().Mixer().ActiveVoices(), 0);
}

} // namespace
} // namespace Tarnwick::Engine
