#include "engine/platform/RuntimeStatus.h"
#include "engine/platform/Screen.h"
#include "game/GameTypes.h"
#include "game/gameplay/LevelPlay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// An object's rectangle on screen from the status description: x, y, width, height in pixels.
struct ScreenBox {
    float x = 0, y = 0, width = 0, height = 0;
};

ScreenBox BoxOf(const LevelPlay& play, const std::string& path)
{
    const nlohmann::json object = Engine::RuntimeStatus::DescribeObject(play.GetApplication()->Scenes(), path);
    EXPECT_TRUE(object.is_object() && object.contains("rect")) << path << " is not on screen";
    if (!object.is_object() || !object.contains("rect")) {
        return {};
    }
    const nlohmann::json& rect = object["rect"];
    return ScreenBox{rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}

bool Overlap(const ScreenBox& a, const ScreenBox& b)
{
    return a.x + 0.5f < b.x + b.width && b.x + 0.5f < a.x + a.width && a.y + 0.5f < b.y + b.height &&
           b.y + 0.5f < a.y + a.height;
}

bool Inside(const ScreenBox& box, glm::ivec2 screen)
{
    return box.x >= -0.5f && box.y >= -0.5f && box.x + box.width <= static_cast<float>(screen.x) + 0.5f &&
           box.y + box.height <= static_cast<float>(screen.y) + 0.5f;
}

// Level 1 in the real gameplay scene on a landscape phone, played to the win with touches: the
// top bar is a column at the side, the panel that says the level is complete comes in at the other
// side with the board kept clear of it, and its button works. Then the screen turns to portrait
// and back in the middle of the next level, which plays on.
TEST(ScreenShapePlayTest, ALandscapePhonePlaysALevelToTheEndAndTurnsMidLevel)
{
    RegisterGameTypes();
    const glm::ivec2 landscape(2532, 1170);
    LevelPlay play(TARNWICK_CONTENT_DIR, 1);
    play.GetBackend().SetScreenSize(landscape);
    ASSERT_EQ(play.Start(), "");
    ASSERT_EQ(Engine::Screen::GetWidth(), landscape.x);
    ASSERT_FALSE(play.ShowsButton("Next level"));

    const ScreenBox bar = BoxOf(play, "Canvas/Gameplay Window/Top Bar");
    EXPECT_EQ(bar.x, 0.0f);
    EXPECT_EQ(bar.height, static_cast<float>(landscape.y)) << "a column down the whole side";
    EXPECT_FALSE(Overlap(bar, BoxOf(play, "Board")));
    EXPECT_FALSE(Overlap(bar, BoxOf(play, "Hand")));

    for (const LevelSolutionPlacement& placement : {LevelSolutionPlacement{0, 0, 1, 0}, LevelSolutionPlacement{1, 0, 2, 0},
                                                   LevelSolutionPlacement{2, 0, 3, 0}}) {
        ASSERT_EQ(play.Place(placement).fault, "") << placement.Describe();
    }
    play.WaitForEnd();
    ASSERT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Completed);
    play.RunFrames(2); // the camera follows the panel in the frame after it shows
    const ScreenBox panel = BoxOf(play, "Level Complete Panel");
    const ScreenBox board = BoxOf(play, "Board");
    EXPECT_EQ(panel.x + panel.width, static_cast<float>(landscape.x)) << "the panel stands at the right edge";
    EXPECT_LT(panel.width, static_cast<float>(landscape.x) * 0.5f);
    EXPECT_FALSE(Overlap(panel, board)) << "the board is kept clear of the panel";
    EXPECT_FALSE(Overlap(bar, board));
    EXPECT_TRUE(Inside(board, landscape));

    ASSERT_EQ(play.PressButton("Next level"), "");
    EXPECT_EQ(play.GetLevel(), 2);

    // Level 2 in portrait, then back to landscape before its first placement.
    play.GetBackend().SetScreenSize({LevelPlay::ScreenWidth, LevelPlay::ScreenHeight});
    play.RunFrames(2);
    EXPECT_EQ(BoxOf(play, "Canvas/Gameplay Window/Top Bar").width, static_cast<float>(LevelPlay::ScreenWidth))
        << "a bar across the top again";
    play.GetBackend().SetScreenSize(landscape);
    play.RunFrames(2);
    EXPECT_TRUE(Inside(BoxOf(play, "Hand"), landscape));
    EXPECT_EQ(play.Place({1, 0, 1, 0}).fault, "") << "the turned level plays on, as its known solution starts";
}

void ExpectSameBox(const ScreenBox& actual, const ScreenBox& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

std::vector<LevelSolutionPlacement> ReadSolutionPlacements(const std::string& level)
{
    std::ifstream file(std::string(TARNWICK_CONTENT_DIR) + "/levels/solutions/" + level + ".json");
    const nlohmann::json solution = nlohmann::json::parse(file);
    std::vector<LevelSolutionPlacement> placements;
    for (const nlohmann::json& placement : solution.at("_placements")) {
        placements.push_back(LevelSolutionPlacement{placement.at("handSpot").get<int>(), placement.at("taps").get<int>(),
                                                    placement.at("column").get<int>(), placement.at("row").get<int>()});
    }
    return placements;
}

// The deepest hand-made board on a 4:3 tablet in landscape, where the hand is smaller and the
// camera steeper than in portrait: turning to portrait and back mid-level gives exactly the
// portrait layout the level started with, and the level is then won in landscape with touches on
// the smaller hand tiles.
TEST(ScreenShapePlayTest, ATabletInLandscapePlaysTheDeepestBoardAndPortraitKeepsItsLayout)
{
    RegisterGameTypes();
    const glm::ivec2 tablet(1024, 768);
    LevelPlay play(TARNWICK_CONTENT_DIR, 20);
    ASSERT_EQ(play.Start(), "");
    const ScreenBox portraitBoard = BoxOf(play, "Board");
    const ScreenBox portraitHand = BoxOf(play, "Hand");

    play.GetBackend().SetScreenSize(tablet);
    play.RunFrames(2);
    const ScreenBox board = BoxOf(play, "Board");
    const ScreenBox hand = BoxOf(play, "Hand");
    EXPECT_FALSE(Overlap(board, hand));
    EXPECT_TRUE(Inside(board, tablet));
    EXPECT_TRUE(Inside(hand, tablet));
    EXPECT_LT(hand.width / board.width, portraitHand.width / portraitBoard.width) << "a smaller hand beside the board's width";

    play.GetBackend().SetScreenSize({LevelPlay::ScreenWidth, LevelPlay::ScreenHeight});
    play.RunFrames(2);
    ExpectSameBox(BoxOf(play, "Board"), portraitBoard, "the portrait board again");
    ExpectSameBox(BoxOf(play, "Hand"), portraitHand, "the portrait hand again");

    play.GetBackend().SetScreenSize(tablet);
    play.RunFrames(2);
    for (const LevelSolutionPlacement& placement : ReadSolutionPlacements("Level20")) {
        ASSERT_EQ(play.Place(placement).fault, "") << placement.Describe();
    }
    play.WaitForEnd();
    EXPECT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Completed);
}

} // namespace
} // namespace Tarnwick::Game
