#include "SettingsPlay.h"

#include "engine/ui/Button.h"
#include "game/level/TileDragAndDrop.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::LabelText;
using Testing::Settings;
using Testing::StartPlay;

// Taps the buttons in order, each by its label, and stops at the first that is not on screen.
void Press(LevelPlay& play, const std::vector<std::string>& labels)
{
    for (const std::string& label : labels) {
        ASSERT_EQ(play.PressButton(label), "") << label;
    }
}

TileDragAndDrop& TileInput()
{
    for (const auto& object : Engine::Application::Current()->Scenes().GetActiveScene()->Objects()) {
        if (auto* input = object->GetComponent<TileDragAndDrop>()) {
            return *input;
        }
    }
    throw std::logic_error("the gameplay scene has no tile input");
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

bool NextLevelTakesTaps()
{
    const Engine::SceneObject* object =
        Engine::Application::Current()->Scenes().GetActiveScene()->FindObject("Next Level Button");
    if (object == nullptr || object->GetComponent<Engine::Button>() == nullptr) {
        throw std::logic_error("the gameplay scene has no next-level button");
    }
    return object->GetComponent<Engine::Button>()->IsInteractable();
}

TEST(SettingsPanelEndToEndTest, TileInputAndCoveredButtonsAreOffWhileThePanelIsOpen)
{
    auto play = StartPlay(2);
    ASSERT_TRUE(TileInput().IsEnabled());
    ASSERT_TRUE(NextLevelTakesTaps());
    Press(*play, {"Settings"});
    EXPECT_FALSE(TileInput().IsEnabled());
    EXPECT_FALSE(NextLevelTakesTaps());
    Press(*play, {"Close"});
    EXPECT_TRUE(TileInput().IsEnabled());
    EXPECT_TRUE(NextLevelTakesTaps());

    // Input that was off before the panel opened (a level that has ended) stays off.
    TileInput().SetEnabled(false);
    Press(*play, {"Settings", "Close"});
    EXPECT_FALSE(TileInput().IsEnabled());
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
