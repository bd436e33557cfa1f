#include "TurnEndToEndScene.h"

#include "game/goals/Level.h"
#include "game/tile/TileOrientation.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::TurnEndToEndScene;
using Strings = std::vector<std::string>;

class TurnEndToEndTest : public TurnEndToEndScene {};

// Level 1: the board "L g gc g L", the hand Single(r) then Pair(rr) standing VERTICAL_90 (dealt
// into spots 1 and 0), goals red blocks 3, gems 1, matches 1, two moves.
TEST_F(TurnEndToEndTest, APutThenAMatchSweptStageByStageCompletesTheLevelOnceWhenTheSweepEnds)
{
    StartLevel(1);
    EXPECT_EQ(events, (Strings{"1 LevelCreated Win", "1 LevelLoaded Win", "1 BoardMounted"}));
    EXPECT_EQ(BoardPicture(), "L n n@ n L");
    EXPECT_EQ(HandPicture(), "Pair(rr) Single(r) | Single(r) Pair(rr)") << "the first tile goes to the last spot";
    EXPECT_EQ(GoalCounters(), "r blocks 0/3, gems 0/1, matches 0/1");
    EXPECT_EQ(MatchService()->GetCurrentMatch()->GetMovements(), 2);
    EXPECT_EQ(Reports(), Strings{"Level Start Event: 1"});

    // The single onto cell 1: it touches one terminal only, so it is a put without a match.
    events.clear();
    Play(backend, DragToCell(2, 1, 1));
    RunThrough(3);
    EXPECT_EQ(BoardPicture(), "L n~r n@ n L") << "the drag previews the red block on cell 1";
    RunThrough(4);
    EXPECT_EQ(events, (Strings{"3 TileSelected", "4 MovementUsed 1", "4 TilePutted"}));
    EXPECT_EQ(BoardPicture(), "L+ n=r n@ n L") << "the block lights the terminal it touches";
    EXPECT_EQ(HandPicture(), "Pair(rr) - | Pair(rr)");
    EXPECT_EQ(GoalCounters(), "r blocks 0/3, gems 0/1, matches 0/1");

    // A tap turns the pair a quarter, from VERTICAL_90 to lying along the row; nothing is spent.
    events.clear();
    TileController& pair = HandTile(0);
    ASSERT_EQ(pair.GetOrientation(), TileOrientation::VERTICAL_90);
    Play(backend, TapOn(5, 0));
    RunThrough(40);
    EXPECT_EQ(pair.GetOrientation(), TileOrientation::HORIZONTAL_0);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(MatchService()->GetCurrentMatch()->GetMovements(), 1);

    // The pair onto cells 2 and 3 joins the red block to both terminals: the preview glows.
    Play(backend, DragToCell(41, 0, 2));
    RunThrough(42);
    EXPECT_EQ(BoardPicture(), "L+ i=r* n~r@ n~r L");
    EXPECT_EQ(GlowOf(pair), "**");
    RunThrough(43);
    EXPECT_EQ(BoardPicture(), "L n n n L") << "the match left the board at once";
    EXPECT_EQ(HandPicture(), "- - |");

    EXPECT_EQ(events, (Strings{"42 TileSelected", "43 MovementUsed 0", "43 Match 43 of 3 blocks, 1 containers",
                               "43 Evaluation matches 0>1", "43 Stage 43 of 0 blocks, 0 containers"}))
        << "the match's id is the frame of the drop; its first stage (the terminal's column) plays in that frame";

    // One stage per column, from column 0, the pauses growing by 0.0375 s a stage; each stage is
    // evaluated before it reaches its channel, and the evaluation lists the changed goals last
    // goal first.
    RunThrough(50);
    EXPECT_EQ(GoalCounters(), "r blocks 2/3, gems 1/1, matches 1/1") << "the goals advance stage by stage";
    RunThrough(120);
    EXPECT_EQ(events, (Strings{"42 TileSelected", "43 MovementUsed 0", "43 Match 43 of 3 blocks, 1 containers",
                               "43 Evaluation matches 0>1", "43 Stage 43 of 0 blocks, 0 containers",
                               "45 Evaluation r blocks 0>1", "45 Stage 43 of 1 blocks, 0 containers",
                               "49 Evaluation gems 0>1, r blocks 1>2", "49 Stage 43 of 1 blocks, 1 containers",
                               "56 Evaluation r blocks 2>3", "56 Stage 43 of 1 blocks, 0 containers",
                               "65 Evaluation of nothing", "65 Stage 43 of 0 blocks, 0 containers",
                               "95 LevelCompleted (LEVEL 2)", "95 MatchAnimated"}))
        << "the placement is processed when the sweep ends (0.1 s a stage after the last one): the level is "
           "completed then, once, after the completed command stored the next level";
    EXPECT_EQ(MatchService()->GetCurrentMatch()->GetCompleteFrame(), 95);
    EXPECT_EQ(GoalCounters(), "r blocks 3/3, gems 1/1, matches 1/1");
    EXPECT_EQ(StoredLevel(), 2);
    EXPECT_EQ(Reports(), (Strings{"Level Start Event: 1", "Level Complete Event: 1"}));
    EXPECT_EQ(Faults(), Strings{});
}

// A level lost: each placement is (hand spot, board cell), dragged in frames 2 to 4, 5 to 7...
struct LossCase {
    const char* name;
    int level;
    std::vector<std::pair<int, int>> placements;
    Strings events;
    std::string board;
    std::string hand;
    Strings reports;
};

void PrintTo(const LossCase& loss, std::ostream* out)
{
    *out << loss.name;
}

class TurnLossTest : public TurnEndToEndScene, public ::testing::WithParamInterface<LossCase> {};

TEST_P(TurnLossTest, TheLossIsRaisedOnceAndReportedWhileTheStoredLevelStays)
{
    const LossCase& loss = GetParam();
    StartLevel(loss.level);
    int frame = 2;
    for (const auto& [spot, cell] : loss.placements) {
        Play(backend, DragToCell(frame, spot, cell));
        RunThrough(frame + 2);
        frame += 3;
    }
    RunThrough(frame + 60);

    EXPECT_EQ(events, loss.events);
    EXPECT_EQ(BoardPicture(), loss.board);
    EXPECT_EQ(HandPicture(), loss.hand);
    EXPECT_EQ(StoredLevel(), loss.level);
    EXPECT_EQ(Reports(), loss.reports);
    EXPECT_EQ(Faults(), Strings{});
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TurnLossTest,
    ::testing::Values(
        // Level 2: "L g g g L", Single(r) and Single(b), two moves, goal red blocks 3.
        LossCase{"OutOfMoves",
                 2,
                 {{1, 1}, {0, 3}},
                 {"1 LevelCreated OutOfMoves", "1 LevelLoaded OutOfMoves", "1 BoardMounted", "3 TileSelected",
                  "4 MovementUsed 1", "4 TilePutted", "6 TileSelected", "7 MovementUsed 0", "7 OutOfMoves (LEVEL 2)",
                  "7 TilePutted"},
                 "L+ n=r n n=b L+",
                 "- - |",
                 {"Level Start Event: 2", "Level Fail Event: 2", "Custom Event: fail_custom [ level=2 ] [ fail_cause=out_of_moves ] "}},
        // Level 3: "L g g L", Single(r) and Single(b): once red stands on cell 1, blue fits nowhere.
        LossCase{"NoTileFits",
                 3,
                 {{1, 1}},
                 {"1 LevelCreated NoFit", "1 LevelLoaded NoFit", "1 BoardMounted", "3 TileSelected",
                  "4 MovementUsed 1", "4 TilePutted", "4 NoMoreMovements"},
                 "L+ n=r n L",
                 "Single(b) - | Single(b)",
                 {"Level Start Event: 3", "Level Fail Event: 3", "Custom Event: fail_custom [ level=3 ] [ fail_cause=no_movements ] "}}),
    [](const ::testing::TestParamInfo<LossCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace Tarnwick::Game
