/*
 * Plays the shipped sound content on a headless backend and reads back what its audio device
 * recorded. The fixture puts an in-memory key-value store in place of the current one, so muting
 * in a test writes there and not to the player's saved values. Commands are loaded by path and
 * executed, and the recorded clip names and pitches are then compared with the content. A separate
 * test bakes a temporary copy and expects no changes.
 */
#include "engine/assets/ContentBaker.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessBackend.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "framework/audio/AudioServiceSO.h"
#include "framework/audio/AudioTypes.h"
#include "framework/audio/PlayAudioClipCommandSO.h"
#include "framework/audio/PlayAudioClipSequenceCommandSO.h"
#include "framework/valuestate/AudioClipSO.h"
#include "framework/valuestate/KeyValueStores.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Framework::AudioClipSO;

// The game's sounds as shipped in content/audio and the commands that play them.
class AudioContentTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so the store and the application
    // exist before the store becomes current; SetCurrent returns the previous one, which is kept
    // for the destructor.
    AudioContentTest() : _previousStore(Framework::KeyValueStores::SetCurrent(&store)) { Framework::RegisterAudioTypes(); }
    // The destructor body runs before the members are destroyed, so the shared pointer is put back
    // while the store still exists.
    ~AudioContentTest() override { Framework::KeyValueStores::SetCurrent(_previousStore); }

    template <class T>
    Engine::Ref<T> Load(const std::string& path)
    {
        return app.Assets().Load<T>(path);
    }

    Engine::MemoryKeyValueStore store;
    Engine::HeadlessBackend backend;
    // Declared after the backend it refers to, so it is also destroyed before it.
    Engine::Application app{backend, TARNWICK_CONTENT_DIR};

private:
    Engine::IKeyValueStore* _previousStore;
};

// Each name builds three paths: PickUp stands for audio/PickUp.json,
// commands/audio/PlayPickUp.json and audio/clips/PickUp.json.
const std::vector<std::string> sounds = {"PickUp", "Rotate", "Placement", "FailedDrop", "LevelCompleted", "LevelFailed"};

// Every sound is short, mono and at 22050 Hz, so that the browser bundle stays small.
void ExpectSmallSound(const AudioClipSO& sound)
{
    const Engine::AudioClip* clip = sound.GetClip().Get();
    // These two assertions guard the buffer reads below; on failure they leave this helper only,
    // and the calling test goes on.
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->IsValid());
    EXPECT_EQ(clip->Buffer()->Channels(), 1);
    EXPECT_EQ(clip->Buffer()->SampleRate(), 22050);
    EXPECT_GT(clip->DurationSeconds(), 0.02);
    EXPECT_LE(clip->DurationSeconds(), 1.0);
    EXPECT_GT(sound.GetVolume(), 0.0f);
    EXPECT_LE(sound.GetVolume(), 1.0f);
    EXPECT_GE(sound.GetPitch(), Engine::AudioMixer::lowestPitch);
    EXPECT_LE(sound.GetPitch(), Engine::AudioMixer::highestPitch);
}

TEST_F(AudioContentTest, EachSoundLoadsAndItsCommandPlaysIt)
{
    // Capturing starts before the first load, so messages from loading and from playing would both
    // break the final check.
    Engine::LogCapture log;
    for (const std::string& name : sounds) {
        SCOPED_TRACE(name);
        ExpectSmallSound(*Load<AudioClipSO>("audio/" + name + ".json"));
        // Emptying the record first means that entry 0 can only come from this command.
        backend.Audio().ClearPlayed();
        Load<Framework::PlayAudioClipCommandSO>("commands/audio/Play" + name + ".json")->Execute();
        ASSERT_EQ(backend.Audio().Played().size(), 1u);
        EXPECT_EQ(backend.Audio().Played()[0].clip, "audio/clips/" + name + ".json");
    }
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioContentTest, TheSweepRisesOneStepPerStageFromItsOwnPitchToAnOctaveUp)
{
    auto stages = Load<Framework::PlayAudioClipSequenceCommandSO>("commands/audio/PlaySweepStage.json");
    constexpr int stageCount = 8;
    // Ten runs for eight stages: the two extra ones show what happens after the last stage.
    for (int stage = 0; stage < stageCount + 2; ++stage) {
        stages->Execute();
    }
    const std::vector<Engine::PlayedSound>& played = backend.Audio().Played();
    ASSERT_EQ(played.size(), static_cast<std::size_t>(stageCount + 2));
    EXPECT_FLOAT_EQ(played.front().pitch, 1.0f);
    // Indices count from zero, so the eighth stage is entry 7; its pitch of 2 is twice the first,
    // which is one octave.
    EXPECT_FLOAT_EQ(played[stageCount - 1].pitch, 2.0f);
    for (int stage = 1; stage < stageCount; ++stage) {
        EXPECT_GT(played[stage].pitch, played[stage - 1].pitch) << "stage " << stage + 1;
        // File names count from one, so stage 1 reads SweepStage2 and stage 7 reads SweepStage8.
        ExpectSmallSound(*Load<AudioClipSO>("audio/SweepStage" + std::to_string(stage + 1) + ".json"));
    }
    EXPECT_EQ(played.back(), played[stageCount - 1]); // past the last stage it stays there
}

TEST_F(AudioContentTest, ThePlayersMuteAndTheTemporaryMuteSilenceTheGame)
{
    auto service = Load<Framework::AudioServiceSO>("services/AudioService.json");
    auto muted = Load<Framework::BoolValuePersistentStateSO>("values/Muted.json");
    auto temporally = Load<Framework::BoolValuePersistentStateSO>("values/TemporallyMuted.json");
    EXPECT_FALSE(service->IsMuted());
    muted->SetValue(true);
    EXPECT_TRUE(service->IsMuted());
    // The fallback is 0, so a 1 proves that setting the value wrote it to the store.
    EXPECT_EQ(store.GetInt("Muted", 0), 1);
    // The first mute is lifted before the second is set, so each is shown to silence the service
    // on its own.
    muted->SetValue(false);
    temporally->SetValue(true);
    EXPECT_TRUE(service->IsMuted());
    EXPECT_EQ(store.GetInt("TemporallyMuted", 0), 1);
}

// What the bake tool would write back into the sound content: nothing.
TEST(AudioContentBakeTest, TheSoundContentIsBaked)
{
    // This test runs outside the fixture, so it has to register the audio types itself.
    Framework::RegisterAudioTypes();
    const std::filesystem::path content = TARNWICK_CONTENT_DIR;
    Engine::TemporaryFolder copy;
    for (const char* folder : {"audio", "commands/audio"}) {
        // The copy keeps the content's relative paths, and the parent folders are made first
        // because copying does not create missing ones.
        std::filesystem::create_directories(copy / folder);
        std::filesystem::copy(content / folder, copy / folder, std::filesystem::copy_options::recursive);
    }
    for (const char* file : {"services/AudioService.json", "values/Muted.json", "values/TemporallyMuted.json"}) {
        std::filesystem::create_directories((copy / file).parent_path());
        std::filesystem::copy_file(content / file, copy / file);
    }
    const Engine::ContentBaker::Result result = Engine::ContentBaker::Bake(copy.Path(), false);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(result.errors.empty()) << result.errors.front();
    EXPECT_TRUE(result.staleFiles.empty()) << result.staleFiles.front();
}

} // namespace
} // namespace Tarnwick::Game
