#include "GameplaySession.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "game/gameplay/LevelOutcomeGate.h"
#include "game/level/LevelController.h"
#include "game/level/LevelHand.h"
#include "game/level/TileDragAndDrop.h"
#include "game/levelsource/LevelLoaderServiceSO.h"
#include "game/tile/TileController.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Game {
namespace {

using Testing::GameplaySession;

bool OnScreen(const glm::vec3& world)
{
    const glm::vec3 point = Engine::Camera::Main()->WorldToScreenPoint(world);
    return point.x >= 0.0f && point.x <= 1080.0f && point.y >= 0.0f && point.y <= 1920.0f && point.z > 0.0f;
}

// Every corner of every board cell, and every hand tile, is inside the screen.
void ExpectAllInView(const LevelController& controller, int level)
{
    for (const Engine::Transform* cell : controller.GetBoardParent()->Children()) {
        for (const glm::vec3 corner : {glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f), glm::vec3(-0.5f, 0, 0.5f),
                                       glm::vec3(0.5f, 0, 0.5f)}) {
            EXPECT_TRUE(OnScreen(cell->GetPosition() + corner)) << "level " << level << ": " << cell->GetSceneObject().GetName();
        }
    }
    for (const Engine::Ref<TileController>& tile : controller.GetLevelHand()->GetHandTiles()) {
        if (!tile.IsNone()) {
            EXPECT_TRUE(OnScreen(tile->GetTransform().GetPosition())) << "level " << level << ": a hand tile";
        }
    }
}

int LevelCount()
{
    GameplaySession session(1);
    return static_cast<int>(session.app->Assets().Load<LevelLoaderServiceSO>("levels/LevelLoader.json")->GetLevels().size());
}

TEST(GameplayContentTest, EveryLevelOfTheLoaderLoadsMountsAndIsReportedStartedOnAPortraitScreen)
{
    const int count = LevelCount();
    ASSERT_GE(count, 20);
    for (int level = 1; level <= count; ++level) {
        GameplaySession session(level);
        const LevelController* controller = session.Find<LevelController>();
        ASSERT_NE(controller, nullptr);
        EXPECT_NE(controller->GetGridManager(), nullptr) << "level " << level << " is mounted";
        EXPECT_GT(controller->GetLevelHand()->GetCount(), 0) << "level " << level << " dealt tiles";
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

// What each way of ending shows, reports and stores.
struct EndingCase {
    const char* name;
    void (LevelOutcomeGate::*end)();
    const char* panel;
    const char* title;
    const char* cause;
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
    EXPECT_TRUE(session.Reported({"\"levelFinished\"", "\"level\":3", completed ? "\"completed\":true" : "\"completed\":false"}));
    if (!completed) {
        EXPECT_TRUE(session.Reported({"fail_custom", ending.cause}));
    }
    EXPECT_EQ(session.store.GetInt("LEVEL", 0), ending.storedLevel);
}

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
    session.app->RunFrames(2);
    EXPECT_FALSE(session.Scene().FindObject("Level Complete Panel")->IsActiveInHierarchy());
    EXPECT_TRUE(session.Reported({"\"levelStarted\"", "\"level\":4"}));
}

} // namespace
} // namespace Tarnwick::Game
