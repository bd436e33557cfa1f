/*
 * Exercises the audio service through a play command, through content-defined calls and directly,
 * and checks both the returned AudioPlayResult and what the headless backend recorded as played.
 * Each test loads its assets by path from the fixture's folder, so a mute state fetched in a test
 * is the one the service refers to. The tests separate three outcomes: silence asked for by a mute
 * or the platform, which is not logged as an error; faulty clips, which are logged; and commands
 * missing a reference, which throw.
 */
#include "AudioTestContent.h"

#include "engine/assets/AssetDatabase.h"
#include "framework/audio/AudioServiceSO.h"
#include "framework/audio/PlayAudioClipCommandSO.h"
#include "framework/valuestate/AudioClipSO.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"
#include "framework/commands/CommandSO.h"

#include <stdexcept>

namespace Tarnwick::Framework {
namespace {

using Engine::AudioPlayResult;
using Engine::LogLevel;
using Engine::PlayedSound;

// Adds a command that plays Ding. Its volume of 0.5 and pitch of 1.25 both differ from 1, so a
// command that ignored the clip's own settings would be noticed.
class AudioServiceTest : public AudioTestContent {
protected:
    AudioServiceTest()
    {
        folder.Write("commands/PlayDing.json", R"({"$type": "PlayAudioClipCommandSO",
            "_audioService": {"$ref": "services/Audio.json"}, "_audioClip": {"$ref": "audio/Ding.json"}})");
    }
};

TEST_F(AudioServiceTest, TheCommandPlaysItsClipAtTheClipsVolumeAndPitch)
{
    Load<PlayAudioClipCommandSO>("commands/PlayDing.json")->Execute();
    // The recorded path is that of the shared AudioClip, not of audio/Ding.json; the sounds are
    // told apart by volume and pitch.
    EXPECT_EQ(Played(), (std::vector<PlayedSound>{{"audio/clips/Pop.json", 0.5f, 1.25f}}));
}

// One row of the truth table for the two mute flags; `plays` is true only when both are off.
struct MuteCase {
    bool muted;
    bool temporallyMuted;
    bool plays;
};

TEST_F(AudioServiceTest, EitherMuteStateSilencesTheCommand)
{
    auto command = Load<PlayAudioClipCommandSO>("commands/PlayDing.json");
    auto service = Load<AudioServiceSO>("services/Audio.json");
    auto muted = Load<BoolValuePersistentStateSO>("values/Muted.json");
    auto temporally = Load<BoolValuePersistentStateSO>("values/TemporallyMuted.json");
    for (const MuteCase test : {MuteCase{false, false, true}, MuteCase{true, false, false}, MuteCase{false, true, false},
                                MuteCase{true, true, false}}) {
        SCOPED_TRACE(std::string("muted ") + (test.muted ? "on" : "off") + ", temporally " +
                     (test.temporallyMuted ? "on" : "off"));
        // Played() accumulates over the whole test, so it is cleared to let each row expect
        // exactly 0 or 1 sounds.
        backend.Audio().ClearPlayed();
        // Both flags are set in each row, so nothing carries over from the row before.
        muted->SetValue(test.muted);
        temporally->SetValue(test.temporallyMuted);
        command->Execute();
        EXPECT_EQ(Played().size(), test.plays ? 1u : 0u);
        EXPECT_EQ(service->IsMuted(), !test.plays);
    }
}

// The player's mute survives a restart: a flag stored by an earlier run mutes before anything sets it.
TEST_F(AudioServiceTest, AMuteStoredByAnEarlierRunSilences)
{
    // Written before the service and its mute state are loaded; the key is the name of the state's
    // asset, values/Muted.json.
    store.SetInt("Muted", 1);
    auto service = Load<AudioServiceSO>("services/Audio.json");
    EXPECT_TRUE(service->IsMuted());
    EXPECT_EQ(service->Play(*Load<AudioClipSO>("audio/Pop.json")), AudioPlayResult::Muted);
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioServiceTest, WithoutMuteStatesNothingIsMuted)
{
    // Neither mute state is referenced, and a missing state must count as not muted.
    folder.Write("services/Loud.json", R"({"$type": "AudioServiceSO"})");
    auto service = Load<AudioServiceSO>("services/Loud.json");
    EXPECT_FALSE(service->IsMuted());
    EXPECT_EQ(service->Play(*Load<AudioClipSO>("audio/Pop.json")), AudioPlayResult::Started);
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(AudioServiceTest, ContentCallsPlayWithAClipAsItsArgument)
{
    folder.Write("commands/Both.json", R"({"$type": "GameCommandSO", "_onExecute": {"entries": [
        {"target": {"$ref": "services/Audio.json"}, "method": "Play", "mode": "object", "value": {"$ref": "audio/Pop.json"}},
        {"target": {"$ref": "services/Audio.json"}, "method": "Play", "mode": "object", "value": {"$ref": "audio/Chime.json"}}]}})");
    Load<CommandSO<>>("commands/Both.json")->Execute();
    // Checks the order of the entries as well: Pop at 1.0 and 1.0 comes first, then Chime at 0.75
    // and 2.0.
    EXPECT_EQ(Played(), (std::vector<PlayedSound>{{"audio/clips/Pop.json", 1.0f, 1.0f}, {"audio/clips/Pop.json", 0.75f, 2.0f}}));
}

TEST_F(AudioServiceTest, ContentFaultsAreLoggedNamingTheServiceAndTheClip)
{
    folder.Write("audio/Silent.json", R"({"$type": "AudioClipSO"})");
    // Volume comes before pitch in Sound, so Squeak has a faulty pitch of 40 and Shout a faulty
    // volume of -2, each with the other value valid.
    Sound("Squeak", 1.0f, 40.0f);
    Sound("Shout", -2.0f, 1.0f);
    auto service = Load<AudioServiceSO>("services/Audio.json");
    struct Case {
        const char* clip;
        AudioPlayResult result;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"audio/Silent.json", AudioPlayResult::InvalidClip, "audioClip is not set"},
        {"audio/Squeak.json", AudioPlayResult::InvalidPitch, "the pitch is outside the playable range (pitch 40.0"},
        {"audio/Shout.json", AudioPlayResult::InvalidVolume, "the volume is not a number from 0 up (volume -2.0"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.clip);
        // A fresh capture for each case keeps the count at one and makes the first entry this
        // case's error.
        Engine::LogCapture log;
        EXPECT_EQ(service->Play(*Load<AudioClipSO>(test.clip)), test.result);
        ASSERT_EQ(log.CountOf(LogLevel::Error), 1u);
        const std::string& error = log.Entries()[0].text;
        // rfind with position 0 can match only at the start, so this checks that the message
        // begins with the service and its path.
        EXPECT_EQ(error.rfind("AudioServiceSO \"Audio\" (services/Audio.json) cannot play AudioClipSO", 0), 0u) << error;
        EXPECT_NE(error.find(test.clip), std::string::npos) << error;
        EXPECT_NE(error.find(test.error), std::string::npos) << error;
    }
    EXPECT_TRUE(Played().empty());
}

TEST_F(AudioServiceTest, WhatThePlatformDecidesIsNotAFault)
{
    auto service = Load<AudioServiceSO>("services/Audio.json");
    auto pop = Load<AudioClipSO>("audio/Pop.json");
    Engine::LogCapture log;
    // This mutes the backend itself, not the service's mute states; the result is Muted in either
    // case.
    backend.Audio().SetMuted(true);
    EXPECT_EQ(service->Play(*pop), AudioPlayResult::Muted);
    backend.Audio().SetMuted(false);
    // Takes up each voice of the mixer. No frame is run between the calls, so none is given back
    // and the next play finds no free voice.
    for (int voice = 0; voice < backend.Audio().Mixer().VoiceCount(); ++voice) {
        EXPECT_EQ(service->Play(*pop), AudioPlayResult::Started);
    }
    EXPECT_EQ(service->Play(*pop), AudioPlayResult::NoFreeVoice);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AudioServiceTest, ACommandWithoutItsServiceOrClipThrows)
{
    // Each file leaves out one of the two references. A missing reference is a programming error
    // here and throws, unlike a faulty clip, which is logged and returned as a result.
    folder.Write("commands/NoService.json", R"({"$type": "PlayAudioClipCommandSO", "_audioClip": {"$ref": "audio/Pop.json"}})");
    folder.Write("commands/NoClip.json", R"({"$type": "PlayAudioClipCommandSO", "_audioService": {"$ref": "services/Audio.json"}})");
    EXPECT_THROW(Load<PlayAudioClipCommandSO>("commands/NoService.json")->Execute(), std::logic_error);
    EXPECT_THROW(Load<PlayAudioClipCommandSO>("commands/NoClip.json")->Execute(), std::logic_error);
}

// Uses a bare AssetDatabase and no Application, so it cannot derive from the fixture, which always
// creates one. It therefore registers the types and writes its own files.
TEST(AudioServiceWithoutAGameTest, PlayingIsReported)
{
    RegisterAudioTypes();
    Engine::TemporaryFolder folder;
    folder.Write("Pop.wav", Engine::WavBytes().Bytes());
    folder.Write("PopClip.json", R"({"$type": "AudioClip", "file": "Pop.wav"})");
    folder.Write("Pop.json", R"({"$type": "AudioClipSO", "audioClip": {"$ref": "PopClip.json"}})");
    folder.Write("Loud.json", R"({"$type": "AudioServiceSO"})");
    Engine::AssetDatabase database(folder.Path());
    auto service = database.Load<AudioServiceSO>("Loud.json");
    auto pop = database.Load<AudioClipSO>("Pop.json");
    Engine::LogCapture log;
    // The clip and service are both valid, so NotReady can come only from there being no running
    // application.
    EXPECT_EQ(service->Play(*pop), AudioPlayResult::NotReady);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "AudioServiceSO \"Loud\" (Loud.json) cannot play AudioClipSO \"Pop\" "
                                              "(Pop.json): no application is running"));
}

} // namespace
} // namespace Tarnwick::Framework
