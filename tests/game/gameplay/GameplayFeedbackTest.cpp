#include "engine/haptics/HapticFeedback.h"
#include "engine/platform/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/PlayedSound.h"
#include "framework/valuestate/AudioClipSO.h"
#include "framework/valuestate/BoolValuePersistentStateSO.h"
#include "game/GameTypes.h"
#include "game/gameplay/LevelPlay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::HapticPreset;

// What a player hears and feels in the real gameplay scene, played headless with touches: the
// sounds the headless output started and the vibration patterns the platform was asked for. Level 1 is a row of three spots between two terminals with three singles in hand,
// won by a match over five sweep stages (one per column, terminals included); in level 2 a pair
// on the middle spots leaves no room for the other pair.
class GameplayFeedbackTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
    // The program-wide haptics switch is on at start; a test before this one may have left it off.
    void SetUp() override { Engine::HapticFeedback::SetEnabled(true); }
    void TearDown() override { Engine::HapticFeedback::SetEnabled(true); }

    static void Play(LevelPlay& play, const char* moves)
    {
        for (const LevelSolutionPlacement& placement : LevelSolutionPlacement::ParseList(moves)) {
            play.Place(placement);
        }
    }

    // The sounds `names` (assets in audio/) as the headless output records them: clip, volume and
    // pitch. The sweep's stages share one clip and differ in pitch.
    static std::vector<Engine::PlayedSound> Sounds(LevelPlay& play, const std::vector<std::string>& names)
    {
        std::vector<Engine::PlayedSound> sounds;
        for (const std::string& name : names) {
            const Framework::AudioClipSO& sound =
                *play.GetApplication()->Assets().Load<Framework::AudioClipSO>("audio/" + name + ".json");
            sounds.push_back({sound.GetClip()->GetAssetPath(), sound.GetVolume(), sound.GetPitch()});
        }
        return sounds;
    }

    static std::vector<std::vector<int>> Patterns(std::initializer_list<HapticPreset> presets)
    {
        std::vector<std::vector<int>> patterns;
        for (const HapticPreset preset : presets) {
            const auto pattern = Engine::HapticFeedback::PatternOf(preset);
            patterns.emplace_back(pattern.begin(), pattern.end());
        }
        return patterns;
    }

    static void SetFlag(LevelPlay& play, const char* path, bool value)
    {
        play.GetApplication()->Assets().Load<Framework::BoolValuePersistentStateSO>(path)->SetValue(value);
    }
};

TEST_F(GameplayFeedbackTest, EachGameMomentPlaysItsSoundAndItsVibration)
{
    struct Moment {
        const char* name;
        int level;
        // Played first, with what they sound and vibrate left out.
        const char* before;
        // Tapped once the moves before have been played (and the level they ended waited for).
        const char* pressBefore;
        const char* moves;
        std::vector<std::string> sounds;
        std::vector<std::vector<int>> vibrations;
    };
    const Moment moments[] = {
        {"a pick-up and a placement", 1, "", nullptr, "0:0:1,0", {"PickUp", "Placement"},
         Patterns({HapticPreset::LightImpact, HapticPreset::MediumImpact})},
        {"a tap turns the hand tile", 1, "", nullptr, "0:1:1,0", {"Rotate", "PickUp", "Placement"},
         Patterns({HapticPreset::LightImpact, HapticPreset::MediumImpact})},
        {"a drop that does not fit goes back to the hand", 1, "", nullptr, "0:0:0,0", {"PickUp", "FailedDrop"},
         Patterns({HapticPreset::LightImpact, HapticPreset::Failure})},
        {"a match sweeps in rising stages and completes the level", 1, "0:0:1,0;1:0:2,0", nullptr, "2:0:3,0",
         {"PickUp", "Placement", "SweepStage1", "SweepStage2", "SweepStage3", "SweepStage4", "SweepStage5",
                "LevelCompleted"},
         Patterns({HapticPreset::LightImpact, HapticPreset::Success, HapticPreset::Success})},
        {"the next level's match sweeps from the first stage again", 1, "0:0:1,0;1:0:2,0;2:0:3,0", "Next level",
         "1:0:1,0;2:0:3,0",
         {"PickUp", "Placement", "PickUp", "Placement", "SweepStage1", "SweepStage2", "SweepStage3",
                "SweepStage4", "SweepStage5", "SweepStage6", "LevelCompleted"},
         Patterns({HapticPreset::LightImpact, HapticPreset::MediumImpact, HapticPreset::LightImpact,
                   HapticPreset::Success, HapticPreset::Success})},
        {"a drop that leaves no tile fitting loses the level", 2, "", nullptr, "1:0:2,0",
         {"PickUp", "Placement", "LevelFailed"}, Patterns({HapticPreset::LightImpact, HapticPreset::Failure})},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.name);
        LevelPlay play(TARNWICK_CONTENT_DIR, moment.level);
        ASSERT_EQ(play.Start(), "");
        Play(play, moment.before);
        if (moment.pressBefore != nullptr) {
            play.WaitForEnd();
            ASSERT_EQ(play.PressButton(moment.pressBefore), "");
        }
        play.GetBackend().Audio().ClearPlayed();
        play.GetBackend().ClearVibrationPatterns();

        Play(play, moment.moves);
        play.WaitForEnd();

        EXPECT_EQ(play.GetBackend().Audio().Played(), Sounds(play, moment.sounds));
        EXPECT_EQ(play.GetBackend().VibrationPatterns(), moment.vibrations);
    }
}

TEST_F(GameplayFeedbackTest, ThePlayersMuteAndHapticsFlagsSilenceWhatTheySwitchOff)
{
    struct Setting {
        const char* name;
        bool muted;
        bool hapticsOn;
    };
    const Setting settings[] = {
        {"muted", true, true},
        {"haptics off", false, false},
        {"muted with haptics off", true, false},
    };
    // A turn, a failed drop, two placements and the match that wins the level.
    const char* moves = "0:1:0,0;0:0:1,0;1:0:2,0;2:0:3,0";
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        LevelPlay play(TARNWICK_CONTENT_DIR, 1);
        ASSERT_EQ(play.Start(), "");
        SetFlag(play, "values/Muted.json", setting.muted);
        SetFlag(play, "values/HapticsOn.json", setting.hapticsOn);

        Play(play, moves);
        play.WaitForEnd();

        ASSERT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Completed);
        EXPECT_EQ(play.GetBackend().Audio().Played().empty(), setting.muted);
        EXPECT_EQ(play.GetBackend().VibrationPatterns().empty(), !setting.hapticsOn);
    }
}

} // namespace
} // namespace Tarnwick::Game
