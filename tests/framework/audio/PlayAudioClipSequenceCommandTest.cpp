/*
 * Runs a command that plays the next clip of a list on each Execute, and checks how its position
 * moves. The position advances even when the service is muted, stops at the last clip, and returns
 * to the start through Reset or a reload. The clips share one sound file, so the tests recognise
 * them by the recorded pitch: 1.0 for Pop, 1.25 for Ding and 2.0 for Chime.
 */
#include "AudioTestContent.h"

#include "framework/audio/PlayAudioClipSequenceCommandSO.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"

#include <stdexcept>

namespace Tarnwick::Framework {
namespace {

class PlayAudioClipSequenceCommandTest : public AudioTestContent {
protected:
    PlayAudioClipSequenceCommandTest()
    {
        folder.Write("commands/Stages.json", R"({"$type": "PlayAudioClipSequenceCommandSO",
            "_audioService": {"$ref": "services/Audio.json"},
            "_audioClips": [{"$ref": "audio/Pop.json"}, {"$ref": "audio/Ding.json"}, {"$ref": "audio/Chime.json"}]})");
    }

    // The pitches played, in order.
    std::vector<float> Pitches()
    {
        std::vector<float> pitches;
        for (const Engine::PlayedSound& sound : Played()) {
            pitches.push_back(sound.pitch);
        }
        return pitches;
    }
};

TEST_F(PlayAudioClipSequenceCommandTest, EachRunPlaysTheNextClipAndStaysOnTheLast)
{
    auto stages = Load<PlayAudioClipSequenceCommandSO>("commands/Stages.json");
    // Five runs over three clips: runs 1 to 3 give 1.0, 1.25 and 2.0, and runs 4 and 5 repeat the
    // last instead of wrapping round.
    for (int run = 0; run < 5; ++run) {
        stages->Execute();
    }
    EXPECT_EQ(Pitches(), (std::vector<float>{1.0f, 1.25f, 2.0f, 2.0f, 2.0f}));

    stages->Reset();
    stages->Execute();
    // The earlier five sounds are still recorded, so only the newest one is looked at.
    EXPECT_EQ(Pitches().back(), 1.0f);
}

TEST_F(PlayAudioClipSequenceCommandTest, WhileMutedTheSeriesStillMovesOn)
{
    auto stages = Load<PlayAudioClipSequenceCommandSO>("commands/Stages.json");
    auto temporally = Load<BoolValuePersistentStateSO>("values/TemporallyMuted.json");
    temporally->SetValue(true);
    // Two silent runs use up Pop and Ding; the first audible run then plays Chime, hence the
    // single pitch of 2.0.
    stages->Execute();
    stages->Execute();
    EXPECT_TRUE(Played().empty());
    temporally->SetValue(false);
    stages->Execute();
    EXPECT_EQ(Pitches(), (std::vector<float>{2.0f}));
}

TEST_F(PlayAudioClipSequenceCommandTest, ResetIsReachableFromContentAndAReloadStartsOver)
{
    folder.Write("commands/Restart.json", R"({"$type": "GameCommandSO", "_onExecute": {"entries": [
        {"target": {"$ref": "commands/Stages.json"}, "method": "Reset", "mode": "none"}]}})");
    auto stages = Load<PlayAudioClipSequenceCommandSO>("commands/Stages.json");
    stages->Execute();
    stages->Execute();
    Load<CommandSO<>>("commands/Restart.json")->Execute();
    // Without the reset, two runs would have left the index at 2.
    EXPECT_EQ(stages->NextIndex(), 0u);

    stages->Execute();
    // The position lives in the loaded object and is not stored, so the reloaded command starts at
    // 0 although one had just run. `stages` must not be used after this line.
    app.Assets().UnloadAll();
    EXPECT_EQ(Load<PlayAudioClipSequenceCommandSO>("commands/Stages.json")->NextIndex(), 0u);
}

TEST_F(PlayAudioClipSequenceCommandTest, AFaultyListThrowsNamingTheCommand)
{
    struct Case {
        const char* json;
        const char* error;
    };
    const std::vector<Case> cases = {
        {R"({"$type": "PlayAudioClipSequenceCommandSO", "_audioService": {"$ref": "services/Audio.json"}})",
         "PlayAudioClipSequenceCommandSO \"Faulty\" (commands/Faulty.json): _audioClips is empty"},
        {R"({"$type": "PlayAudioClipSequenceCommandSO", "_audioService": {"$ref": "services/Audio.json"},
             "_audioClips": [null]})",
         "PlayAudioClipSequenceCommandSO \"Faulty\" (commands/Faulty.json): _audioClips[0] is not set"},
        {R"({"$type": "PlayAudioClipSequenceCommandSO", "_audioClips": [{"$ref": "audio/Pop.json"}]})",
         "_audioService is not set"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.json);
        // Each case reuses the same path, so the previous object is dropped first; otherwise Load
        // could hand back the earlier case's command instead of reading the new file.
        app.Assets().Unload("commands/Faulty.json");
        folder.Write("commands/Faulty.json", test.json);
        auto faulty = Load<PlayAudioClipSequenceCommandSO>("commands/Faulty.json");
        try {
            faulty->Execute();
            // Reached only if Execute returns; ADD_FAILURE records the failure without throwing,
            // so the handler below does not run.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& error) {
            EXPECT_NE(std::string(error.what()).find(test.error), std::string::npos) << error.what();
        }
    }
    // The last case has a playable clip but no service, so this also shows that nothing sounded
    // before the error.
    EXPECT_TRUE(Played().empty());
}

} // namespace
} // namespace Tarnwick::Framework
