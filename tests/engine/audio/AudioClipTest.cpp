/*
 * Takes an AudioClip from a JSON asset and its WAV file, through the asset database, to the audio
 * output. LoadClip writes the JSON that names the WAV file and loads it, so a test has to put the
 * WAV file in the folder beforehand. The tests then look at the clip's buffer, the captured log
 * and what the headless backend reports as played. A clip given its buffer in code goes through
 * the same output with no file at all.
 */
#include "engine/audio/AudioClip.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioTypes.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "support/TemporaryFolder.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

class AudioClipTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterEngineTypes();
        RegisterAudioTypes();
    }

    Ref<AudioClip> LoadClip(const std::string& file)
    {
        folder.Write("audio/Pop.json", R"({"$type": "AudioClip", "file": ")" + file + R"("})");
        return app.Assets().Load<AudioClip>("audio/Pop.json");
    }

    // The application is built from the folder and the backend, so both are declared before it and
    // destroyed after it.
    TemporaryFolder folder;
    HeadlessBackend backend;
    Application app{backend, folder.Path()};
};

TEST_F(AudioClipTest, ReadsItsWavFileWhenItLoads)
{
    folder.Write("audio/Pop.wav", WavBytes().Bytes());
    LogCapture log;
    Ref<AudioClip> clip = LoadClip("audio/Pop.wav");
    folder.Write("audio/Pop.wav", ""); // read already: a later change of the file does not matter
    ASSERT_TRUE(clip->IsValid());
    EXPECT_EQ(clip->Buffer()->Samples(), WavBytes().samples);
    EXPECT_EQ(clip->Buffer()->SampleRate(), 22050);
    // The default WavBytes holds 6 mono samples, so at 22050 Hz the clip lasts 6/22050 of a
    // second.
    EXPECT_DOUBLE_EQ(clip->DurationSeconds(), 6.0 / 22050.0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioClipTest, AClipThatCannotBeReadIsReportedOnceAndPlaysNothing)
{
    WavBytes cut;
    // The header now declares 100 data bytes while the samples still take 12.
    cut.dataSize = 100;
    folder.Write("audio/Cut.wav", cut.Bytes());
    folder.Write("audio/Float.wav", [] {
        WavBytes wav;
        wav.formatCode = 3;
        return wav.Bytes();
    }());
    struct Case {
        const char* file;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"audio/Missing.wav", "Missing.wav: cannot open the sound file"},
        {"audio/Cut.wav", "Cut.wav: the file is cut short: the data chunk declares 100 bytes"},
        {"audio/Float.wav", "Float.wav: the sound is in format 3"},
        {"../Outside.wav", "the file \"../Outside.wav\" is refused"},
        {"", "no file is set"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.file);
        // The cases share one asset path, so the clip of the previous case is unloaded before
        // LoadClip rewrites the JSON.
        app.Assets().Unload("audio/Pop.json");
        LogCapture log;
        Ref<AudioClip> clip = LoadClip(test.file);
        EXPECT_FALSE(clip->IsValid());
        EXPECT_TRUE(clip->Buffer()->IsEmpty());
        // This is an ASSERT because the next line reads the first log entry.
        ASSERT_EQ(log.CountOf(LogLevel::Error), 1u);
        const std::string& error = log.Entries()[0].text;
        EXPECT_EQ(error.rfind("audio clip \"audio/Pop.json\": ", 0), 0u) << error;
        EXPECT_NE(error.find(test.error), std::string::npos) << error;
        EXPECT_EQ(backend.Audio().Play(*clip), AudioPlayResult::InvalidClip);
        // Playing the broken clip reports through its return value and adds no second error to the
        // log.
        EXPECT_EQ(log.CountOf(LogLevel::Error), 1u);
    }
    EXPECT_TRUE(backend.Audio().Played().empty());
}

TEST_F(AudioClipTest, AClipMadeInCodeNeedsNoFile)
{
    auto clip = std::make_shared<AudioClip>();
    clip->SetName("Beep");
    clip->SetBuffer(AudioBuffer(1000, 1, {1, 2, 3}));
    EXPECT_TRUE(clip->IsValid());
    EXPECT_EQ(clip->Describe(), "Beep");
    EXPECT_EQ(backend.Audio().Play(*clip), AudioPlayResult::Started);
}

} // namespace
} // namespace Tarnwick::Engine
