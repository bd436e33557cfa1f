/*
 * Checks the mixer by reading the float samples it writes into an interleaved stereo buffer. Play
 * hands it a buffer with a volume and a pitch and claims a voice, and Mix advances the voices and
 * adds them up. Mix and LeftInSampleUnits return the sound itself, while FramesUntilSilent
 * measures how long it lasts. The clips are short ramps or constant values at round sample rates,
 * so the expected output can be worked out by hand.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// One step of a 16-bit sample on the mixer's float scale: 16384 becomes 0.5 and -32768 becomes
// -1.0.
constexpr float sampleUnit = 1.0f / 32768.0f;

std::shared_ptr<const AudioBuffer> Buffer(std::vector<std::int16_t> samples, int sampleRate = 1000, int channels = 1)
{
    return std::make_shared<const AudioBuffer>(sampleRate, channels, std::move(samples));
}

std::shared_ptr<const AudioBuffer> Constant(std::int16_t value, std::size_t frames)
{
    return Buffer(std::vector<std::int16_t>(frames, value));
}

// Mixes `frames` stereo frames and returns them (left, right, left, right ...).
std::vector<float> Mix(AudioMixer& mixer, std::size_t frames)
{
    // The filler 99 lies far outside the output range, so a sample that the mixer leaves unwritten
    // shows up, even where silence is expected.
    std::vector<float> out(frames * 2, 99.0f);
    mixer.Mix(out);
    return out;
}

// The left channel of the next `frames` frames, in sample units (32768 = full scale).
std::vector<float> LeftInSampleUnits(AudioMixer& mixer, std::size_t frames)
{
    const std::vector<float> out = Mix(mixer, frames);
    std::vector<float> left;
    for (std::size_t i = 0; i < out.size(); i += 2) {
        left.push_back(out[i] / sampleUnit);
    }
    return left;
}

// Output frames mixed, one at a time, until no voice plays.
int FramesUntilSilent(AudioMixer& mixer)
{
    int frames = 0;
    // The limit of 10000 frames ends the loop when a voice fails to finish, so that the test fails
    // instead of hanging.
    while (mixer.ActiveVoices() > 0 && frames < 10000) {
        Mix(mixer, 1);
        ++frames;
    }
    return frames;
}

TEST(AudioMixerTest, PlaysAtTheVolumeAskedOnBothChannelsAndClampsLoudVolumes)
{
    struct Case {
        float volume;
        float expected;
    };
    // Half scale at volume 3 would give 1.5, or 1.0 after clipping; the expected 0.5 shows that
    // the volume itself is limited to 1.
    for (const Case test : {Case{1.0f, 0.5f}, Case{0.5f, 0.25f}, Case{0.0f, 0.0f}, Case{3.0f, 0.5f}}) {
        SCOPED_TRACE(test.volume);
        AudioMixer mixer(1000);
        ASSERT_EQ(mixer.Play(Constant(16384, 8), test.volume, 1.0f), AudioPlayResult::Started);
        for (float sample : Mix(mixer, 4)) {
            EXPECT_FLOAT_EQ(sample, test.expected);
        }
    }
}

TEST(AudioMixerTest, SumsVoicesAndClipsTheSum)
{
    struct Case {
        std::int16_t first;
        std::int16_t second;
        float expected;
    };
    // 24576 is 0.75 of full scale, so two such voices add up to 1.5 and come out as 1.0. The pair
    // 8192 and -16384 gives 0.25 - 0.5 = -0.25, which needs no clipping.
    for (const Case test : {Case{8192, 8192, 0.5f}, Case{8192, -16384, -0.25f}, Case{24576, 24576, 1.0f},
                            Case{-24576, -24576, -1.0f}}) {
        SCOPED_TRACE(test.expected);
        AudioMixer mixer(1000);
        mixer.Play(Constant(test.first, 4), 1.0f, 1.0f);
        mixer.Play(Constant(test.second, 4), 1.0f, 1.0f);
        for (float sample : Mix(mixer, 4)) {
            EXPECT_FLOAT_EQ(sample, test.expected);
        }
    }
}

TEST(AudioMixerTest, KeepsStereoChannelsApartAndIsSilentPastTheEnd)
{
    AudioMixer mixer(1000);
    // Two samples on two channels make a single frame, so the second frame mixed below lies past
    // the end and has to be zero.
    mixer.Play(Buffer({-8192, 8192}, 1000, 2), 1.0f, 1.0f);
    const std::vector<float> stereo = Mix(mixer, 2);
    EXPECT_FLOAT_EQ(stereo[0], -0.25f);
    EXPECT_FLOAT_EQ(stereo[1], 0.25f);
    EXPECT_FLOAT_EQ(stereo[2], 0.0f);
    EXPECT_FLOAT_EQ(stereo[3], 0.0f);
}

// A clip and the rates it is played at. The mixer moves through the clip by clipRate / mixerRate *
// pitch clip frames per output frame, and the 8-frame ramp lasts 8 divided by that step, rounded
// up. At pitch 1.5 and equal rates this is 8 / 1.5 = 5.33, so 6 frames.
struct PitchCase {
    const char* name;
    int clipRate;
    int mixerRate;
    float pitch;
    std::vector<float> firstFrames; // left channel, in sample units
    int lengthInFrames;
};

class AudioMixerPitchTest : public ::testing::TestWithParam<PitchCase> {};

// The clip is a ramp 0, 1000, ..., 7000: what the mixer reads between samples shows directly.
TEST_P(AudioMixerPitchTest, ChangesThePlaybackRateByResampling)
{
    const PitchCase& test = GetParam();
    std::vector<std::int16_t> ramp;
    for (int i = 0; i < 8; ++i) {
        ramp.push_back(static_cast<std::int16_t>(i * 1000));
    }
    AudioMixer first(test.mixerRate);
    ASSERT_EQ(first.Play(Buffer(ramp, test.clipRate), 1.0f, test.pitch), AudioPlayResult::Started);
    const std::vector<float> frames = LeftInSampleUnits(first, test.firstFrames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_NEAR(frames[i], test.firstFrames[i], 0.01f) << "frame " << i;
    }

    // The first mixer has already used up part of its clip, so the length is measured from the
    // start on a new one.
    AudioMixer timed(test.mixerRate);
    timed.Play(Buffer(ramp, test.clipRate), 1.0f, test.pitch);
    EXPECT_EQ(FramesUntilSilent(timed), test.lengthInFrames);
}

// A position between two samples is interpolated linearly: at pitch 0.5 the second frame reads
// position 0.5, halfway from 0 to 1000, which is 500. In the last case frame 15 reads position
// 7.5, halfway between the final 7000 and the silence after it, which gives 3500.
INSTANTIATE_TEST_SUITE_P(
    Rates, AudioMixerPitchTest,
    ::testing::Values(PitchCase{"as recorded", 1000, 1000, 1.0f, {0, 1000, 2000, 3000}, 8},
                      PitchCase{"an octave up", 1000, 1000, 2.0f, {0, 2000, 4000, 6000}, 4},
                      PitchCase{"an octave down", 1000, 1000, 0.5f, {0, 500, 1000, 1500}, 16},
                      PitchCase{"a clip at half the mixer's rate", 1000, 2000, 1.0f, {0, 500, 1000, 1500}, 16},
                      PitchCase{"half rate an octave up", 1000, 2000, 2.0f, {0, 1000, 2000, 3000}, 8},
                      PitchCase{"a fifth up", 1000, 1000, 1.5f, {0, 1500, 3000, 4500}, 6},
                      PitchCase{"the last frame fades to silence", 1000, 1000, 0.5f,
                                {0, 500, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000, 5500, 6000, 6500, 7000, 3500},
                                16}),
    [](const ::testing::TestParamInfo<PitchCase>& info) {
        // Test names may hold only letters, digits and underscores, so other characters are
        // replaced; "a fifth up" becomes "a_fifth_up". Two case names must not become equal this
        // way, because parameter names have to be unique.
        std::string name = info.param.name;
        for (char& c : name) {
            // The cast is needed because std::isalnum is undefined for negative values, which a
            // plain char may have.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(AudioMixerTest, WithEveryVoiceBusyANewSoundIsDroppedUntilOneEnds)
{
    // The second argument limits this mixer to two voices.
    AudioMixer mixer(1000, 2);
    EXPECT_EQ(mixer.Play(Constant(100, 2), 1.0f, 1.0f), AudioPlayResult::Started);
    EXPECT_EQ(mixer.Play(Constant(100, 10), 1.0f, 1.0f), AudioPlayResult::Started);
    EXPECT_EQ(mixer.Play(Constant(100, 10), 1.0f, 1.0f), AudioPlayResult::NoFreeVoice);
    EXPECT_EQ(mixer.ActiveVoices(), 2);

    // The clip and the mixer both run at 1000 Hz, so two output frames use up the 2-frame clip and
    // leave 8 frames of the longer one.
    Mix(mixer, 2); // the short one ends
    EXPECT_EQ(mixer.ActiveVoices(), 1);
    EXPECT_EQ(mixer.Play(Constant(100, 10), 1.0f, 1.0f), AudioPlayResult::Started);
    EXPECT_EQ(mixer.ActiveVoices(), 2);
}

TEST(AudioMixerTest, MutingSilencesAtOnceAndRefusesPlaysUntilLifted)
{
    AudioMixer mixer(1000);
    mixer.Play(Constant(16384, 100), 1.0f, 1.0f);
    Mix(mixer, 2);

    mixer.SetMuted(true);
    EXPECT_TRUE(mixer.IsMuted());
    // Muting ends the voices instead of pausing them, so the clip started above does not come back
    // when the mute is lifted.
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    EXPECT_EQ(mixer.Play(Constant(16384, 100), 1.0f, 1.0f), AudioPlayResult::Muted);
    for (float sample : Mix(mixer, 4)) {
        EXPECT_EQ(sample, 0.0f);
    }

    mixer.SetMuted(false);
    EXPECT_EQ(mixer.Play(Constant(16384, 100), 1.0f, 1.0f), AudioPlayResult::Started);
    // Half scale means that just the new voice sounds; had the earlier one resumed, the two would
    // add up to 1.0.
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.5f);
}

TEST(AudioMixerTest, RefusesWhatItCannotPlay)
{
    // Comparisons with NaN are false, so a check written as "below the lowest or above the
    // highest" would let it through; the volume and the pitch are each tried with it.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::shared_ptr<const AudioBuffer> buffer;
        float volume;
        float pitch;
        AudioPlayResult expected;
    };
    // Both ends of the pitch range are themselves allowed, while half the lowest and twice the
    // highest are refused.
    const std::vector<Case> cases = {
        {"no buffer", nullptr, 1.0f, 1.0f, AudioPlayResult::InvalidClip},
        {"an empty buffer", std::make_shared<const AudioBuffer>(), 1.0f, 1.0f, AudioPlayResult::InvalidClip},
        {"a negative volume", Constant(1, 4), -0.1f, 1.0f, AudioPlayResult::InvalidVolume},
        {"volume not a number", Constant(1, 4), nan, 1.0f, AudioPlayResult::InvalidVolume},
        {"an infinite volume", Constant(1, 4), infinity, 1.0f, AudioPlayResult::InvalidVolume},
        {"pitch 0", Constant(1, 4), 1.0f, 0.0f, AudioPlayResult::InvalidPitch},
        {"a negative pitch", Constant(1, 4), 1.0f, -1.0f, AudioPlayResult::InvalidPitch},
        {"pitch not a number", Constant(1, 4), 1.0f, nan, AudioPlayResult::InvalidPitch},
        {"pitch below the range", Constant(1, 4), 1.0f, AudioMixer::lowestPitch / 2.0f, AudioPlayResult::InvalidPitch},
        {"pitch above the range", Constant(1, 4), 1.0f, AudioMixer::highestPitch * 2.0f, AudioPlayResult::InvalidPitch},
        {"the lowest pitch", Constant(1, 4), 1.0f, AudioMixer::lowestPitch, AudioPlayResult::Started},
        {"the highest pitch", Constant(1, 4), 1.0f, AudioMixer::highestPitch, AudioPlayResult::Started},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        AudioMixer mixer(1000);
        EXPECT_EQ(mixer.Play(test.buffer, test.volume, test.pitch), test.expected);
        // A refused play must not occupy a voice.
        EXPECT_EQ(mixer.ActiveVoices(), test.expected == AudioPlayResult::Started ? 1 : 0);
    }
}

TEST(AudioMixerTest, ANewSampleRateStopsTheVoicesAndTimesLaterOnesByIt)
{
    AudioMixer mixer(1000);
    mixer.Play(Constant(100, 8), 1.0f, 1.0f);
    mixer.SetSampleRate(2000);
    EXPECT_EQ(mixer.SampleRate(), 2000);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
    mixer.Play(Constant(100, 8), 1.0f, 1.0f);
    // Eight clip frames at 1000 Hz take 16 output frames at 2000 Hz; a mixer still timing by the
    // old rate would finish after 8.
    EXPECT_EQ(FramesUntilSilent(mixer), 16);
}

TEST(AudioMixerTest, OddOutputAndBadSettingsAreHandled)
{
    AudioMixer mixer(1000);
    mixer.Play(Constant(16384, 8), 1.0f, 1.0f);
    // Three floats hold one stereo frame and one leftover sample, which the mixer has to set to
    // zero rather than leave at 99.
    std::vector<float> odd(3, 99.0f);
    mixer.Mix(odd);
    EXPECT_FLOAT_EQ(odd[0], 0.5f);
    EXPECT_FLOAT_EQ(odd[1], 0.5f);
    EXPECT_EQ(odd[2], 0.0f);

    EXPECT_THROW(AudioMixer(0), std::invalid_argument);
    EXPECT_THROW(AudioMixer(1000, 0), std::invalid_argument);
    EXPECT_THROW(mixer.SetSampleRate(-1), std::invalid_argument);
    // The refused rate must leave the previous one in place.
    EXPECT_EQ(mixer.SampleRate(), 1000);
}

} // namespace
} // namespace Tarnwick::Engine
