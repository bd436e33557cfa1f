#include "game/GameTypes.h"
#include "game/gameplay/LevelPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

// Lines of play on the shipped levels, in the real gameplay scene, where the board once treated
// the player unfairly.
class FairBoardPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }

    static std::vector<PlacementReport> Play(LevelPlay& play, const std::string& moves)
    {
        std::vector<PlacementReport> reports;
        for (const LevelSolutionPlacement& placement : LevelSolutionPlacement::ParseList(moves)) {
            reports.push_back(play.Place(placement));
            EXPECT_TRUE(reports.back().placed) << reports.back().fault;
        }
        return reports;
    }

    static bool Raised(const PlacementReport& report, const std::string& outcome)
    {
        return std::find(report.outcomes.begin(), report.outcomes.end(), outcome) != report.outcomes.end();
    }

    static const PlacementReport::GoalCounter* Goal(const PlacementReport& report, const std::string& kind)
    {
        for (const PlacementReport::GoalCounter& goal : report.goals) {
            if (goal.kind == kind) {
                return &goal;
            }
        }
        return nullptr;
    }
};

// Level17 (the file, whatever its place in the list): after the Line3 on row 1, the T4 still fits turned twice, with its empty tile corner
// over a cell that holds no spot; the level must not end there, and that placement completes a
// match.
TEST_F(FairBoardPlayTest, ATileWhoseEmptyCornerLiesOverNoSpotStillCountsAsFitting)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 17, "levels/Level17.json");
    ASSERT_EQ(play.Start(), "");
    const std::vector<PlacementReport> first = Play(play, "1:0:2,1");
    ASSERT_EQ(first.size(), 1u);
    EXPECT_FALSE(Raised(first[0], "no more movements"));

    const std::vector<PlacementReport> second = Play(play, "2:2:2,3");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_FALSE(second[0].removed.empty()) << "the T4 joins the two top-to-bottom terminals";
}

// The procedural level with gems (Procedural05, played as level 25): two gems come down on one cell; both stay there until a match takes them, and each
// counts toward the gem goal, so the line of play wins the level.
TEST_F(FairBoardPlayTest, TwoCollectablesOfOneKindOnOneCellBothCount)
{
    LevelPlay play(TARNWICK_CONTENT_DIR, 25, "levels/Procedural05.json");
    ASSERT_EQ(play.Start(), "");
    const std::vector<PlacementReport> reports =
        Play(play, "1:0:2,0;2:1:3,0;0:0:1,2;1:0:2,2;2:0:3,2;0:0:2,0;0:0:4,2");
    ASSERT_EQ(reports.size(), 7u);
    const PlacementReport::GoalCounter* gems = Goal(reports.back(), "collectables");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->current, 4);
    EXPECT_EQ(gems->goal, 4);
    EXPECT_TRUE(Raised(reports.back(), "completed"));
}

} // namespace
} // namespace Tarnwick::Game
