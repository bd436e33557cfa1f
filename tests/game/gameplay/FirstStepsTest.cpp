// The first steps in the real gameplay scene, played with scripted touches: each shows on a fresh
// store, goes when the player has done it, stays gone in a later run on the same store, and comes
// back after Reset progress.
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/FileKeyValueStore.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiRect.h"
#include "framework/valuestate/KeyValueStores.h"
#include "game/gameplay/FirstStepsGuide.h"
#include "game/gameplay/HintController.h"
#include "game/gameplay/LevelPlay.h"
#include "game/levelsource/LevelSolutionPlacement.h"
#include "game/solver/HintSearch.h"

#include "../settings/SettingsPlay.h"
#include "HandDrag.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace Tarnwick::Game {
namespace {

using Testing::FirstHandTile;
using Testing::LabelText;
using Testing::OnScreen;
using Testing::StartPlay;

// Frames for the scene to settle after a start: the hint's search behind the finger's target
// takes a few on the first levels.
constexpr int SettleFrames = 30;

const Engine::SceneObject* FindObject(const std::string& name)
{
    return Engine::Application::Current()->Scenes().GetActiveScene()->FindObject(name);
}

bool Shows(const std::string& name)
{
    const Engine::SceneObject* object = FindObject(name);
    return object != nullptr && object->IsActiveInHierarchy();
}

FirstStep Showing()
{
    const Engine::SceneObject* object = FindObject("First Steps");
    const FirstStepsGuide* guide = object == nullptr ? nullptr : object->GetComponent<FirstStepsGuide>();
    return guide == nullptr ? FirstStep::NONE : guide->GetShowing();
}

std::unique_ptr<LevelPlay> Settled(std::unique_ptr<LevelPlay> play)
{
    play->RunFrames(SettleFrames);
    return play;
}

// Taps the first hand tile, once.
void TapFirstTile(LevelPlay& play)
{
    Engine::HeadlessBackend& backend = play.GetBackend();
    backend.PressAt(backend.NextFrame(), OnScreen(FirstHandTile()));
    play.RunFrames(1);
    backend.ReleaseAt(backend.NextFrame());
    play.RunFrames(10);
}

TEST(FirstStepsTest, DragFingerShowsOnAFreshStoreUntilTheFirstPlacementAndAgainAfterAReset)
{
    auto first = Settled(StartPlay(1));
    EXPECT_EQ(Showing(), FirstStep::DRAG);
    EXPECT_TRUE(Shows("First Steps Finger"));
    ASSERT_NE(FindObject("First Steps Ghost Tile"), nullptr) << "the finger carries no copy of the tile";
    // The finger follows its loop without taking the pointer.
    const Engine::SceneObject* finger = FindObject("First Steps Finger");
    ASSERT_NE(finger, nullptr);
    const Engine::PixelRect rect = finger->GetComponent<Engine::UiRect>()->GetScreenRect();
    EXPECT_EQ(Engine::UiRaycaster::TopmostBlockingAt(rect.Center()), nullptr);

    // A tile picked up: the finger steps aside while it is held.
    Testing::HoldFirstHandTileAt(*first, OnScreen(FirstHandTile()) + glm::vec2(0.0F, 300.0F));
    EXPECT_FALSE(Shows("First Steps Finger"));
    Testing::LetGo(*first);
    EXPECT_TRUE(Shows("First Steps Finger")) << "a tile let go where it does not fit is no placement";

    ASSERT_TRUE(first->Place(LevelSolutionPlacement{0, 0, 1, 0}).placed);
    first->RunFrames(SettleFrames);
    EXPECT_EQ(Showing(), FirstStep::NONE);
    EXPECT_FALSE(Shows("First Steps Finger"));
    EXPECT_EQ(FindObject("First Steps Ghost Tile"), nullptr);
    EXPECT_EQ(first->Store().GetInt("TUTORIAL", 0), 1);

    // A second run on the same store: the finger is not shown again.
    auto second = Settled(StartPlay(1, {}, std::move(first)));
    EXPECT_EQ(Showing(), FirstStep::NONE);
    EXPECT_FALSE(Shows("First Steps Finger"));

    // Reset progress brings it back.
    for (const char* label : {"Settings", "Reset progress", "Reset"}) {
        ASSERT_EQ(second->PressButton(label), "") << label;
    }
    second->RunFrames(SettleFrames);
    EXPECT_EQ(Showing(), FirstStep::DRAG);
    EXPECT_TRUE(Shows("First Steps Finger"));
    EXPECT_FALSE(second->Store().HasKey("TUTORIAL"));
}

TEST(FirstStepsTest, TurnStepShowsUntilTheFirstTurn)
{
    auto play = Settled(StartPlay(3));
    EXPECT_EQ(Showing(), FirstStep::TURN);
    EXPECT_TRUE(Shows("First Steps Turn Arrow"));
    EXPECT_TRUE(Shows("First Steps Finger"));

    TapFirstTile(*play);
    EXPECT_EQ(Showing(), FirstStep::NONE);
    EXPECT_FALSE(Shows("First Steps Turn Arrow"));
    EXPECT_FALSE(Shows("First Steps Finger"));
    EXPECT_EQ(play->Store().GetInt("TUTORIAL", 0), 0b10);

    auto again = Settled(StartPlay(3, {}, std::move(play)));
    EXPECT_EQ(Showing(), FirstStep::NONE);
}

// The flag an older game wrote (1: its tutorial done) stands for the drag finger only.
TEST(FirstStepsTest, AnOlderTutorialFlagSkipsOnlyTheDragFinger)
{
    auto fresh = StartPlay(1);
    fresh->Store().SetInt("TUTORIAL", 1);
    auto levelOne = Settled(StartPlay(1, {}, std::move(fresh)));
    EXPECT_EQ(Showing(), FirstStep::NONE);
    auto levelThree = Settled(StartPlay(3, {}, std::move(levelOne)));
    EXPECT_EQ(Showing(), FirstStep::TURN);
}

// The goal line of the first level with collectables, in the player's language: gone after a
// few seconds, not shown again; the first placement takes it away at once.
struct GoalLineCase {
    int level;
    std::string language;
    std::string text;
    bool placeAtOnce;
};

class FirstStepsGoalLineTest : public ::testing::TestWithParam<GoalLineCase> {};

TEST_P(FirstStepsGoalLineTest, ShowsOnceNearTheGoals)
{
    const GoalLineCase& line = GetParam();
    auto play = Settled(StartPlay(line.level, line.language));
    EXPECT_TRUE(Shows("First Steps Goal Line"));
    EXPECT_EQ(LabelText("First Steps Goal Line"), line.text);
    if (line.placeAtOnce) {
        const HintSearch* search = play->GetHint()->GetSearch();
        ASSERT_TRUE(search != nullptr && search->GetStatus() == HintSearch::Status::Found && !search->Line().empty());
        // A copy: the placement starts a new search.
        const LevelSolutionPlacement first = search->Line().front();
        ASSERT_TRUE(play->Place(first).placed);
    } else {
        play->RunFrames(4 * 60);
        EXPECT_TRUE(Shows("First Steps Goal Line")) << "gone before its few seconds";
        play->RunFrames(2 * 60);
    }
    EXPECT_FALSE(Shows("First Steps Goal Line"));
    EXPECT_EQ(Showing(), FirstStep::NONE);

    auto again = Settled(StartPlay(line.level, line.language, std::move(play)));
    EXPECT_FALSE(Shows("First Steps Goal Line"));
}

INSTANTIATE_TEST_SUITE_P(
    Levels, FirstStepsGoalLineTest,
    ::testing::Values(GoalLineCase{12, "en", "Collect gems and stars: match the blocks on them", false},
                      GoalLineCase{12, "de", "Sammle Edelsteine und Sterne: räume die Blöcke darauf ab", true},
                      GoalLineCase{15, "en", "Sweep away the blocks the goal shows", false}));

// A save that fails while the goal line shows: the notice saying so and the line both stay
// readable, one under the other, on a phone held either way.
TEST(FirstStepsTest, TheGoalLineAndASaveFailureNoticeShowApart)
{
    Engine::TemporaryFolder folder;
    const std::filesystem::path blocked = folder / "blocked";
    Engine::TemporaryFolder::WriteText(blocked, "a file where the data folder should be");
    Engine::FileKeyValueStore failing(blocked / "progress.json");
    failing.SetInt("LEVEL", 12);
    ASSERT_FALSE(failing.Save());
    for (const glm::ivec2 screen : {glm::ivec2(1080, 1920), glm::ivec2(2532, 1170)}) {
        auto play = Settled(StartPlay(12));
        play->GetBackend().SetScreenSize(screen);
        Engine::IKeyValueStore* const playing = Framework::KeyValueStores::SetCurrent(&failing);
        play->RunFrames(2);
        const bool bothShow = Shows("First Steps Goal Line") && Shows("Save Failure Message");
        const Engine::PixelRect line = FindObject("First Steps Goal Line")->GetComponent<Engine::UiRect>()->GetScreenRect();
        const Engine::PixelRect notice = FindObject("Save Failure Message")->GetComponent<Engine::UiRect>()->GetScreenRect();
        Framework::KeyValueStores::SetCurrent(playing);
        ASSERT_TRUE(bothShow) << screen.x << "x" << screen.y;
        const bool apart = line.Max().x <= notice.min.x || notice.Max().x <= line.min.x || line.Max().y <= notice.min.y ||
                           notice.Max().y <= line.min.y;
        EXPECT_TRUE(apart) << screen.x << "x" << screen.y << ": the line at (" << line.min.x << ", " << line.min.y
                           << ") size (" << line.size.x << ", " << line.size.y << "), the notice at (" << notice.min.x
                           << ", " << notice.min.y << ") size (" << notice.size.x << ", " << notice.size.y << ")";
    }
}

} // namespace
} // namespace Tarnwick::Game
