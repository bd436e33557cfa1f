#include "SettingsPlay.h"

#include "game/gameplay/HandDrag.h"
#include "game/level/TileDragAndDrop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::FirstHandTile;
using Testing::HoldFirstHandTileAt;
using Testing::LabelText;
using Testing::LetGo;
using Testing::OnScreen;
using Testing::Settings;
using Testing::StartPlay;
using Testing::TileInput;

// Taps the buttons in order, each by its label, and stops at the first that is not on screen.
void Press(LevelPlay& play, const std::vector<std::string>& labels)
{
    for (const std::string& label : labels) {
        ASSERT_EQ(play.PressButton(label), "") << label;
    }
}

TEST(SettingsPanelEndToEndTest, SoundAndHapticsTurnedOffStayOffAfterARestart)
{
    auto first = StartPlay(3);
    ASSERT_FALSE(Settings().IsMute());
    ASSERT_TRUE(Settings().IsHapticsActive());
    Press(*first, {"Settings", "Sound on", "Haptics on"});
    EXPECT_TRUE(first->ShowsButton("Sound off"));
    EXPECT_TRUE(first->ShowsButton("Haptics off"));
    EXPECT_TRUE(Settings().IsMute());
    EXPECT_FALSE(Settings().IsHapticsActive());
    Press(*first, {"Close"});

    const int stored = first->GetStoredLevel();
    auto second = StartPlay(stored, {}, std::move(first));
    EXPECT_TRUE(Settings().IsMute());
    EXPECT_FALSE(Settings().IsHapticsActive());
    Press(*second, {"Settings"});
    EXPECT_TRUE(second->ShowsButton("Sound off"));
    EXPECT_TRUE(second->ShowsButton("Haptics off"));
    Press(*second, {"Close"});

    // Level 3 as its known solution plays it: each straight turned flat onto the bottom row.
    ASSERT_EQ(second->Place({0, 1, 2, 0}).fault, "");
    EXPECT_TRUE(second->GetBackend().Audio().Played().empty()) << "muted";
    EXPECT_TRUE(second->GetBackend().VibrationPatterns().empty()) << "haptics off";

    // Turned on again, vibration comes back at once, without a restart.
    Press(*second, {"Settings", "Haptics off", "Close"});
    EXPECT_TRUE(Settings().IsHapticsActive());
    ASSERT_EQ(second->Place({1, 1, 2, 0}).fault, "");
    EXPECT_FALSE(second->GetBackend().VibrationPatterns().empty());
}

// Drags the first hand tile 300 pixels up and lets go; whether the tile input picked it and
// dragged it is read while the finger is down.
bool DragsTheFirstHandTile(LevelPlay& play)
{
    const TileController& tile = FirstHandTile();
    HoldFirstHandTileAt(play, OnScreen(tile) + glm::vec2(0.0f, 300.0f));
    const bool dragging = TileInput().IsDragging() && TileInput().GetSelected().Get() == &tile;
    LetGo(play);
    return dragging;
}

TEST(SettingsPanelEndToEndTest, WhileThePanelIsOpenNeitherButtonsNorTilesUnderItTakeATouch)
{
    auto play = StartPlay(2);
    Press(*play, {"Settings"});
    // The top bar's Restart button lies under the panel's backdrop: a tap there reloads nothing,
    // and the panel stays open.
    ASSERT_TRUE(play->ShowsButton("Restart"));
    Press(*play, {"Restart"});
    EXPECT_TRUE(play->ShowsButton("Close"));
    EXPECT_FALSE(DragsTheFirstHandTile(*play)) << "a tile under the open panel";
    EXPECT_TRUE(play->ShowsButton("Close"));

    Press(*play, {"Close"});
    EXPECT_TRUE(DragsTheFirstHandTile(*play)) << "the same drag with the panel closed";
}

// Resetting, confirmed or not, from a game at level 5 with sound and haptics turned off.
struct ResetCase {
    const char* answer;
    int level;
    bool muted;
    bool haptics;
    bool reloaded;
};

class SettingsResetTest : public ::testing::TestWithParam<ResetCase> {};

TEST_P(SettingsResetTest, ResetProgressAsksFirstAndThenStartsAgainAtLevelOne)
{
    const ResetCase& reset = GetParam();
    auto play = StartPlay(5);
    Press(*play, {"Settings", "Sound on", "Haptics on", "Reset progress"});
    EXPECT_EQ(LabelText("Question"), "Reset progress?");
    EXPECT_FALSE(play->ShowsButton("Close")) << "the options are hidden while the question is asked";
    Press(*play, {reset.answer});

    EXPECT_EQ(play->GetStoredLevel(), reset.level);
    EXPECT_EQ(play->GetLevel(), reset.level);
    EXPECT_EQ(play->Store().HasKey("LEVEL"), !reset.reloaded);
    EXPECT_EQ(Settings().IsMute(), reset.muted);
    EXPECT_EQ(Settings().IsHapticsActive(), reset.haptics);
    // A reset closes the panel with the scene it reloads; cancelling goes back to the options.
    EXPECT_EQ(play->ShowsButton("Close"), !reset.reloaded);
    EXPECT_EQ(LabelText("Level Label"), "Level " + std::to_string(reset.level));
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsResetTest,
                         ::testing::Values(ResetCase{"Reset", 1, false, true, true},
                                           ResetCase{"Cancel", 5, true, false, false}));

} // namespace
} // namespace Tarnwick::Game
