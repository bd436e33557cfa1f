/*
 * Runs the real gameplay content headless and checks what a player would meet, from the first
 * frame to the end of a level. Each test builds its own GameplaySession at a chosen level, acts on
 * it through simulated touches, direct calls to the LevelOutcomeGate or a button's event, then
 * runs frames so that the scene can react. Results are read back from scene objects, from the
 * analytics lines and, for endings, from the stored level. The helpers turn world positions into
 * screen points, which serve both the visibility checks and the touches.
 */
#include "GameplaySession.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/gameplay/LevelOutcomeGate.h"
#include "game/goals/Goal.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/LevelPrototype.h"
#include "game/level/LevelPrototypeSO.h"
#include "game/level/TileDragAndDrop.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/levelsource/LevelSolutionSO.h"
#include "game/tile/TileController.h"
#include "game/ui/GameplayWindow.h"
#include "game/ui/GoalUIItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::GameplaySession;

// The bounds repeat the 1080 by 1920 size that GameplaySession gives its backend, so the two must
// change together. Points exactly on an edge count as inside, and a main camera must exist because
// the result of Main() is dereferenced.
bool OnScreen(const glm::vec3& world)
{
    const glm::vec3 point = Engine::Camera::Main()->WorldToScreenPoint(world);
    return point.x >= 0.0f && point.x <= 1080.0f && point.y >= 0.0f && point.y <= 1920.0f && point.z > 0.0f;
}

// Every corner of every board cell, and every hand tile, is inside the screen.
void ExpectAllInView(const LevelController& controller, int level)
{
    for (const Engine::Transform* cell : controller.GetBoardParent()->Children()) {
        // A cell is treated as a unit square in the XZ plane centred on its position: one at x =
        // 2, z = 1 is tested at x 1.5 and 2.5 with z 0.5 and 1.5.
        for (const glm::vec3 corner : {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f), glm::vec3(-0.5f, 0, 0.5f),
                                       glm::vec3(0.5f, 0, 0.5f)}) {
            EXPECT_TRUE(OnScreen(cell->GetPosition() + corner)) << "level " << level << ": " << cell->GetSceneObject().GetName();
        }
    }
    for (const Engine::Ref<TileController>& tile : controller.GetLevelHand()->GetHandTiles()) {
        // A hand spot may be empty, so it is skipped before the tile is dereferenced.
        if (!tile.IsNone()) {
            EXPECT_TRUE(OnScreen(tile->GetTransform().GetPosition())) << "level " << level << ": a hand tile";
        }
    }
}

// Starts a session just to reach the asset database. That session ends on return, before the
// caller creates the next one, so the swapped global store and reporter are back in place by then.
int LevelCount()
{
    GameplaySession session(1);
    return static_cast<int>(session.app->Assets().Load<LevelLoaderServiceSO>("levels/LevelLoader.json")->GetLevels().size());
}

TEST(GameplayContentTest, EveryLevelOfTheLoaderLoadsMountsAndIsReportedStartedOnAPortraitScreen)
{
    const int count = LevelCount();
    // Without a lower bound, an empty or shortened level list would let the loop below pass while
    // checking little or nothing.
    ASSERT_GE(count, 20);
    for (int level = 1; level <= count; ++level) {
        // A new session for each level brings an empty event log, so a start reported by an
        // earlier level cannot satisfy the check below.
        GameplaySession session(level);
        const LevelController* controller = session.Find<LevelController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_NE(controller->GetGridManager(), nullptr) << "level " << level << " is mounted";
        EXPECT_GT(controller->GetLevelHand()->GetCount(), 0) << "level " << level << " dealt tiles";
        // The temporary string lives until the end of the full expression, so the pointer from
        // c_str() stays valid throughout the call.
        EXPECT_TRUE(session.Reported({"\"levelStarted\"", ("\"level\":" + std::to_string(level)).c_str()})) << level;
        ExpectAllInView(*controller, level);
        EXPECT_FALSE(session.Scene().FindObject("Level Complete Panel")->IsActiveInHierarchy());
        EXPECT_FALSE(session.Scene().FindObject("Level Failed Panel")->IsActiveInHierarchy());
    }
}

TEST(GameplayContentTest, TheSceneLeavesRoomForTheGameplayWindow)
{
    GameplaySession session(1);
    EXPECT_NE(session.Scene().FindObject("Gameplay Window"), nullptr);
}

// What the scene's gameplay window shows: its moves text and each goal item's counter.
struct WindowText {
    std::string moves;
    // One entry per goal item, in the window's own order, such as "0/5".
    std::vector<std::string> counters;
};

WindowText ReadWindow(const GameplaySession& session)
{
    const GameplayWindow* window = session.Find<GameplayWindow>();
    if (window == nullptr) {
        // The fatal assertion macros need a function returning void, so the failure is recorded
        // here and an empty result returned by hand.
        ADD_FAILURE() << "the scene has no gameplay window";
        return {};
    }
    WindowText text{session.Scene().FindObject("Moves Value")->GetComponent<Engine::TextLabel>()->GetText(), {}};
    for (const Engine::Ref<GoalUIItem>& item : window->GetGoalUIItems()) {
        // The placeholder keeps the later counters at their positions, so a missing item shows up
        // as a mismatch in the comparison.
        text.counters.push_back(item.IsNone() ? std::string("(no item)") : item->GetCurrentAmountText()->GetText());
    }
    return text;
}

glm::vec2 ScreenPoint(const glm::vec3& world)
{
    const glm::vec3 point = Engine::Camera::Main()->WorldToScreenPoint(world);
    return glm::vec2(point.x, point.y);
}

// Plays one placement as touches (a tap per quarter turn on the hand tile, then a drag to the
// target cell) and runs the turn out, its match animation and the goal icons' flights included.
void Place(GameplaySession& session, const LevelSolutionPlacement& placement)
{
    Engine::HeadlessBackend& touches = session.backend;
    const LevelController& controller = *session.Find<LevelController>();
    // The reference is held across all the taps and the start of the drag. A hand spot outside the
    // list makes at() throw.
    const TileController& tile = *controller.GetLevelHand()->GetHandTiles().at(static_cast<std::size_t>(placement.handSpot));
    for (int tap = 0; tap < placement.taps; ++tap) {
        // Each touch is given for the next frame, and frames are then run before another is given,
        // so press and release fall on separate frames. The tile's position is read afresh for
        // each tap.
        touches.PressAt(touches.NextFrame(), ScreenPoint(tile.GetTransform().GetPosition()));
        session.app->RunFrames(1);
        touches.ReleaseAt(touches.NextFrame());
        session.app->RunFrames(13);
    }
    const glm::vec2 from = ScreenPoint(tile.GetTransform().GetPosition());
    // Columns run along x and rows along z, one unit per cell, from the board parent's position:
    // column 2, row 1 lies at an offset of (2, 0, 1).
    const glm::vec3 cell = controller.GetBoardParent()->GetPosition() +
                           glm::vec3(static_cast<float>(placement.column), 0.0f, static_cast<float>(placement.row));
    // The drag offset is taken off the cell's position, so that the finger's point plus that
    // offset comes back to the cell.
    const glm::vec2 to = ScreenPoint(cell - controller.GetTileDragAndDrop()->GetDragOffSet());
    touches.PressAt(touches.NextFrame(), from);
    session.app->RunFrames(1);
    // The move is spread over eight frames in equal parts: step 4 is halfway and step 8 lands
    // exactly on the target. Step 0 is left out because the press already happened there.
    for (int step = 1; step <= 8; ++step) {
        touches.MoveTo(touches.NextFrame(), from + (to - from) * (static_cast<float>(step) / 8.0f));
        session.app->RunFrames(1);
    }
    touches.ReleaseAt(touches.NextFrame());
    session.app->RunFrames(240);
}

TEST(GameplayContentTest, TheGameplayWindowShowsTheLevelAndFollowsAPlacementThatMatches)
{
    // The first placement of this level's solution makes a match.
    constexpr int level = 3;
    // The level number and the solution file below must name the same level, or the placement
    // would be played on a different board.
    GameplaySession session(level);
    const auto solution = session.app->Assets().Load<LevelSolutionSO>("levels/solutions/Level03.json");
    const LevelPrototype prototype = solution->GetLevel()->GetLevelPrototype();
    // The expected texts come from the level's data, not from the window: a goal with target 5
    // must start as "0/5".
    WindowText expected{std::to_string(prototype.movements), {}};
    for (const std::shared_ptr<Goal>& goal : prototype.Goals()) {
        expected.counters.push_back("0/" + std::to_string(goal->GetTarget()));
    }
    const WindowText atStart = ReadWindow(session);
    EXPECT_EQ(atStart.moves, expected.moves);
    EXPECT_EQ(atStart.counters, expected.counters);

    Place(session, solution->GetPlacements().at(0));
    const WindowText afterMatch = ReadWindow(session);
    // A placement that matches still costs one move: 20 would become 19.
    EXPECT_EQ(afterMatch.moves, std::to_string(prototype.movements - 1));
    // The sizes must agree first, since lists of different length would satisfy the inequality
    // below without a counter having advanced.
    ASSERT_EQ(afterMatch.counters.size(), expected.counters.size());
    EXPECT_NE(afterMatch.counters, expected.counters) << "no goal counter advanced";
}

// What each way of ending shows, reports and stores.
struct EndingCase {
    // Becomes the last part of the generated test name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    void (LevelOutcomeGate::*end)();
    const char* panel;
    const char* title;
    // Null marks the completed ending; otherwise it is the text expected in the failure report.
    const char* cause;
    // The value expected under "LEVEL" after an ending at level 3: 4 once completed, still 3 after
    // a failure.
    int storedLevel;
};

class GameplayEndingTest : public ::testing::TestWithParam<EndingCase> {};

TEST_P(GameplayEndingTest, ShowsItsPanelReportsTheOutcomeAndStopsTheTouches)
{
    const EndingCase& ending = GetParam();
    GameplaySession session(3);
    (session.Find<LevelOutcomeGate>()->*ending.end)();
    session.app->RunFrames(1);

    const Engine::SceneObject* panel = session.Scene().FindObject(ending.panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsActiveInHierarchy());
    const Engine::Transform* title = panel->GetTransform().Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetSceneObject().GetComponent<Engine::TextLabel>()->GetText(), ending.title);
    EXPECT_FALSE(session.Find<TileDragAndDrop>()->IsEnabled());
    const bool completed = ending.cause == nullptr;
    // The three texts must occur in one and the same report, so a finish of another level or with
    // the other result does not count.
    EXPECT_TRUE(session.Reported({"\"levelFinished\"", "\"level\":3", completed ? "\"completed\":true" : "\"completed\":false"}));
    if (!completed) {
        EXPECT_TRUE(session.Reported({"fail_custom", ending.cause}));
    }
    // The fallback 0 differs from every expected value, so a store without the key fails the
    // check.
    EXPECT_EQ(session.store.GetInt("LEVEL", 0), ending.storedLevel);
}

// Both failures share one panel, so the title and the reported cause are what tell them apart.
INSTANTIATE_TEST_SUITE_P(
    Endings, GameplayEndingTest,
    ::testing::Values(EndingCase{"Completed", &LevelOutcomeGate::Completed, "Level Complete Panel", "Level complete", nullptr, 4},
                      EndingCase{"OutOfMoves", &LevelOutcomeGate::OutOfMoves, "Level Failed Panel", "Out of moves",
                                 "out of moves", 3},
                      EndingCase{"NoTileFits", &LevelOutcomeGate::NoMoreMovements, "Level Failed Panel", "No tile fits",
                                 "no tile fits", 3}),
    [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

TEST(GameplayContentTest, ThePanelButtonLoadsTheSceneAgainAtTheStoredLevel)
{
    GameplaySession session(3);
    session.Find<LevelOutcomeGate>()->Completed();
    session.app->RunFrames(1);
    const Engine::SceneObject* button = session.Scene().FindObject("Next Level Button");
    ASSERT_NE(button, nullptr);
    button->GetComponent<Engine::Button>()->onClick.Invoke();
    // The click loads the scene again, so `button` must not be used after these frames. The checks
    // below look their objects up anew.
    session.app->RunFrames(2);
    EXPECT_FALSE(session.Scene().FindObject("Level Complete Panel")->IsActiveInHierarchy());
    // The session began at level 3, so a start at level 4 can only come from the reload.
    EXPECT_TRUE(session.Reported({"\"levelStarted\"", "\"level\":4"}));
}

} // namespace
} // namespace Tarnwick::Game
