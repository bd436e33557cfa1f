/*
 * Plays levels from the first placement to the win or loss panel through LevelPlay, then checks
 * the stored records, the panel's texts and stars, and where its buttons lead. Each test builds
 * its own LevelPlay for a starting level, places tiles, waits for the reported end and reads the
 * active scene by object name. Records and the level in play are read from the store that
 * LevelPlay holds, so a test can compare what is shown with what is kept.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/TextLabel.h"
#include "game/GameTypes.h"
#include "game/gameplay/GameplayTypes.h"
#include "game/gameplay/HintController.h"
#include "game/gameplay/LevelPlay.h"
#include "game/journey/LevelRecords.h"
#include "game/journey/StarRow.h"
#include "game/levelsource/LevelSolutionPlacement.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Game {
namespace {

// Searches the active scene anew on each call, since a replay, a next level or the map can put
// another scene in place and leave older pointers behind. Gives nullptr without a scene or without
// an object of that name.
const Engine::SceneObject* JourneyObject(const LevelPlay& play, const std::string& name)
{
    const Engine::Scene* scene = play.GetApplication()->Scenes().GetActiveScene();
    return scene != nullptr ? scene->FindObject(name) : nullptr;
}

// A missing object gives -1, which no expected star count equals. An object that is found must
// carry a StarRow.
int StarsOf(const LevelPlay& play, const std::string& row)
{
    const Engine::SceneObject* object = JourneyObject(play, row);
    return object != nullptr ? object->GetComponent<StarRow>()->GetStars() : -1;
}

// A missing label gives "(none)", so the failed comparison prints that instead of crashing the
// test.
std::string TextOf(const LevelPlay& play, const std::string& label)
{
    const Engine::SceneObject* object = JourneyObject(play, label);
    return object != nullptr ? object->GetComponent<Engine::TextLabel>()->GetText() : "(none)";
}

// Three placements, hence the three moves the tests expect on the panel and in the record. A
// failed ASSERT in here leaves this helper but not the calling test, which goes on to its own
// checks.
void WinLevelOne(LevelPlay& play)
{
    for (const LevelSolutionPlacement& placement : LevelSolutionPlacement::ParseList("0:0:1,0;1:0:2,0;2:0:3,0")) {
        play.Place(placement);
    }
    play.WaitForEnd();
    ASSERT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Completed);
    play.RunFrames(2);
}

class JourneyPlayTest : public ::testing::Test {
protected:
    // Registration comes before a test constructs its LevelPlay, whose scenes are built from these
    // types.
    void SetUp() override
    {
        RegisterGameTypes();
        RegisterGameplayTypes();
    }
};

TEST_F(JourneyPlayTest, AWinKeepsItsStarsAndTheFurthestLevelAndTheWinPanelShowsThem)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 1);
    ASSERT_EQ(play.Start(), "");
    WinLevelOne(play);

    const LevelRecords records(play.Store());
    EXPECT_EQ(records.Best(1), (LevelRecord{3, 3}));
    // The win moves the furthest level to 2, although 1 is the value passed in.
    EXPECT_EQ(records.Reached(1), 2);
    EXPECT_EQ(play.GetStoredLevel(), 2);

    EXPECT_EQ(StarsOf(play, "Earned Stars"), 3);
    EXPECT_EQ(StarsOf(play, "Best Stars"), 3);
    EXPECT_EQ(TextOf(play, "Moves Used"), "Moves used 3");
    EXPECT_EQ(TextOf(play, "Fewest Moves"), "Fewest moves 3");
    // The panel names the level just won, not the next one the store now holds.
    const Engine::Transform* id = JourneyObject(play, "Level Complete Panel")->GetTransform().Find("Level Id");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->GetSceneObject().GetComponent<Engine::TextLabel>()->GetText(), "Level01");
    for (const char* button : {"Next Level Button", "Replay Button", "Win Map Button"}) {
        const Engine::SceneObject* object = JourneyObject(play, button);
        EXPECT_TRUE(object != nullptr && object->IsActiveInHierarchy()) << button;
    }

    // A replay plays level 1 again and keeps level 2 as the furthest reached; Next after it goes
    // on to level 2.
    ASSERT_EQ(play.PressButton("Replay"), "");
    EXPECT_EQ(play.GetLevel(), 1);
    EXPECT_EQ(LevelRecords(play.Store()).Reached(1), 2);
    WinLevelOne(play);
    // The second win takes three moves again, so the best result stays as it was.
    EXPECT_EQ(LevelRecords(play.Store()).Best(1), (LevelRecord{3, 3}));
    ASSERT_EQ(play.PressButton("Next level"), "");
    EXPECT_EQ(play.GetLevel(), 2);
}

TEST_F(JourneyPlayTest, TheWinPanelSpeaksGerman)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 1);
    // Set before Start, so the level's scene comes up in German from the beginning.
    play.GetBackend().SetLanguageCode("de");
    ASSERT_EQ(play.Start(), "");
    WinLevelOne(play);
    EXPECT_EQ(TextOf(play, "Moves Used"), "Benutzte Züge 3");
    EXPECT_EQ(TextOf(play, "Fewest Moves"), "Wenigste Züge 3");
    EXPECT_EQ(TextOf(play, "Best Caption"), "Bestes");
    for (const char* button : {"Nochmal", "Karte"}) {
        EXPECT_TRUE(play.ShowsButton(button)) << button;
    }
    // The map's Play button too, once the map is open.
    play.GetApplication()->Scenes().LoadScene("Map");
    play.RunFrames(2);
    EXPECT_TRUE(play.ShowsButton("Spielen"));
}

TEST_F(JourneyPlayTest, ResettingTheProgressForgetsTheResultsAndTheFurthestLevel)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 1);
    ASSERT_EQ(play.Start(), "");
    WinLevelOne(play);
    // Going on to level 2 first makes the last check meaningful: being on level 1 afterwards can
    // then come just from the reset.
    ASSERT_EQ(play.PressButton("Next level"), "");
    for (const char* button : {"Settings", "Reset progress", "Reset"}) {
        ASSERT_EQ(play.PressButton(button), "") << button;
    }
    // Both keys must be gone, not merely hold a zero or a blank value.
    EXPECT_FALSE(play.Store().HasKey(LevelRecords::RecordsKey));
    EXPECT_FALSE(play.Store().HasKey(LevelRecords::ReachedKey));
    EXPECT_EQ(play.GetLevel(), 1);
}

TEST_F(JourneyPlayTest, TheLossPanelOffersTheHintWhichRestartsTheLevelWithTheHintShown)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 2);
    ASSERT_EQ(play.Start(), "");
    // This single placement is enough to lose level 2.
    play.Place({1, 0, 2, 0});
    play.WaitForEnd();
    ASSERT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Failed);
    for (const char* button : {"Try Again Button", "Fail Hint Button", "Fail Map Button"}) {
        const Engine::SceneObject* object = JourneyObject(play, button);
        EXPECT_TRUE(object != nullptr && object->IsActiveInHierarchy()) << button;
    }
    // The count of lines before the press marks where the restart's own reports begin. The loop
    // below starts there, so it skips the loss already reported and catches a second one caused by
    // the hint's restart.
    const std::size_t reports = play.AnalyticsLines().size();
    ASSERT_EQ(play.PressButton("Hint"), "");
    EXPECT_EQ(play.GetLevel(), 2);
    // Fetched after the press, because the restart can replace the controller of the lost round.
    const HintController* hint = play.GetHint();
    ASSERT_NE(hint, nullptr);
    // Stops at the first frame that shows the hint and gives up after 600, so a hint that never
    // comes fails the check below instead of hanging the test.
    for (int frame = 0; frame < 600 && !hint->IsShowing(); ++frame) {
        play.RunFrames(1);
    }
    EXPECT_TRUE(hint->IsShowing()) << "the restarted level shows its hint without a press";
    for (std::size_t line = reports; line < play.AnalyticsLines().size(); ++line) {
        EXPECT_EQ(play.AnalyticsLines()[line].find("\"completed\":false"), std::string::npos) << play.AnalyticsLines()[line];
    }

    // Only that restart: the next one shows no hint by itself.
    ASSERT_EQ(play.PressButton("Restart"), "");
    play.RunFrames(60);
    ASSERT_NE(play.GetHint(), nullptr);
    EXPECT_FALSE(play.GetHint()->IsShowing());
}

} // namespace
} // namespace Tarnwick::Game
