/*
 * Solves boards small enough to count by hand and compares the solver's verdict and figures with
 * that count, then checks the placement and match rules directly. LevelOfText turns the drawn rows
 * into a level; where a test solves or plays it, Finish must first add the tiles, hand spots,
 * moves and goals, in that order. Cells are numbered column + row * columns, so on a one-row board
 * a cell's number is its character's position.
 */
#include "SolverLevelText.h"

#include "game/solver/LevelSolver.h"
#include "game/solver/SolverRules.h"

#include <gtest/gtest.h>

namespace Tarnwick::Game {
namespace {

using Testing::Finish;
using Testing::LevelOfText;
using Testing::TileOf;
using Kind = SolverLevel::Goal::Kind;

// Kind, colour and count; the colour is -1 where a goal is not tied to one.
const SolverLevel::Goal OneMatch{Kind::Matches, -1, 1};

TEST(LevelSolverTest, RowOfSinglesIsWonByFillingIt)
{
    SolverLevel level = LevelOfText({"T...T"});
    Finish(level, {TileOf({{0, 0}}), TileOf({{0, 0}}), TileOf({{0, 0}})}, 3, 3, {OneMatch});
    LevelSolver solver(level);
    const LevelSolution solution = solver.Solve();
    ASSERT_FALSE(solution.budgetExceeded);
    EXPECT_TRUE(solution.winnable);
    // Cells 1 to 3 each take one single tile, so the three placements use up all three moves.
    EXPECT_EQ(solution.fewestPlacements, 3);
    EXPECT_EQ(solution.movesToSpare, 0);
    EXPECT_EQ(solution.line.size(), 3u);
    // Three alike tiles on three free cells: every first placement still wins.
    EXPECT_EQ(solution.firstPlacements, 3);
    EXPECT_EQ(solution.winningFirstPlacements, 3);
    EXPECT_DOUBLE_EQ(solution.winningLineShare, 1.0);
}

TEST(LevelSolverTest, OneMoveShortIsRefuted)
{
    SolverLevel level = LevelOfText({"T...T"});
    Finish(level, {TileOf({{0, 0}}), TileOf({{0, 0}}), TileOf({{0, 0}})}, 3, 2, {OneMatch});
    const LevelSolution solution = LevelSolver(level).Solve();
    // A search cut off by its budget proves nothing, so "not winnable" counts as a refutation only
    // once this holds.
    ASSERT_FALSE(solution.budgetExceeded);
    EXPECT_FALSE(solution.winnable);
    EXPECT_TRUE(solution.line.empty());
    EXPECT_EQ(solution.fewestPlacements, -1);
    EXPECT_EQ(solution.winningFirstPlacements, 0);
}

TEST(LevelSolverTest, PairsWinOnlySideBySide)
{
    // Four spots, two pairs: a pair on the middle spots leaves no room for the other.
    SolverLevel level = LevelOfText({"T....T"});
    Finish(level, {TileOf({{0, 0}, {1, 0}}), TileOf({{0, 0}, {1, 0}})}, 2, 2, {OneMatch});
    const LevelSolution solution = LevelSolver(level).Solve();
    ASSERT_TRUE(solution.winnable);
    // Distinct first placements: a pair flat on cells 1-2, 2-3 or 3-4 (the turns that stand it
    // up fit nowhere); only the two at the ends still win.
    EXPECT_EQ(solution.firstPlacements, 3);
    EXPECT_EQ(solution.winningFirstPlacements, 2);
    // Two of the three first placements go on to win, and after a pair on cells 1-2 the other fits
    // only on 3-4, so the share stays 2/3.
    EXPECT_NEAR(solution.winningLineShare, 2.0 / 3.0, 1e-9);
}

TEST(LevelSolverTest, UprightLineMustBeTurned)
{
    SolverLevel level = LevelOfText({"T...T"});
    Finish(level, {TileOf({{0, 0}, {0, 1}, {0, 2}})}, 1, 1, {OneMatch});
    const LevelSolution solution = LevelSolver(level).Solve();
    ASSERT_TRUE(solution.winnable);
    ASSERT_EQ(solution.line.size(), 1u);
    // A quarter turn either way lays the line flat on the single row, so one tap and three taps
    // are equally right.
    EXPECT_TRUE(solution.line[0].taps == 1 || solution.line[0].taps == 3) << solution.line[0].taps;
}

TEST(LevelSolverTest, BudgetStopsTheSearchAndSaysSo)
{
    SolverLevel level = LevelOfText({"T.....T", " ..... ", "T.....T"});
    std::vector<SolverLevel::Tile> tiles(10, TileOf({{0, 0}}));
    Finish(level, tiles, 3, 10, {SolverLevel::Goal{Kind::Matches, -1, 2}});
    LevelSolver::Options options;
    options.maxStates = 5;
    const LevelSolution solution = LevelSolver(level, options).Solve();
    EXPECT_TRUE(solution.budgetExceeded);
    // The check leaves room for one state counted beyond the limit of 5.
    EXPECT_LE(solution.states, 6);
}

struct AcceptCase {
    const char* name;
    std::vector<std::string> rows;
    int column;
    int row;
    std::uint8_t color;
    bool accepted;
};

class SolverAcceptsTest : public ::testing::TestWithParam<AcceptCase> {};

TEST_P(SolverAcceptsTest, FollowsTheColoursAround)
{
    const AcceptCase& c = GetParam();
    const SolverLevel level = LevelOfText(c.rows);
    const SolverRules rules(level);
    EXPECT_EQ(rules.Accepts(level.board, c.column + c.row * level.columns, c.color), c.accepted);
}

// The last string is row 0. In "DiagonalDoesNotCount" the B therefore sits at column 0, row 1,
// diagonal to the tested cell at column 1, row 0; in "BelowOther" it lies directly under the
// tested cell. A is colour 1, the colour each case tries to lay.
INSTANTIATE_TEST_SUITE_P(Cases, SolverAcceptsTest,
                         ::testing::Values(AcceptCase{"Empty", {"..."}, 1, 0, 1, true},
                                           AcceptCase{"BesideSame", {"A.."}, 1, 0, 1, true},
                                           AcceptCase{"BesideOther", {"B.."}, 1, 0, 1, false},
                                           AcceptCase{"BetweenTwoColours", {"A.B"}, 1, 0, 1, false},
                                           AcceptCase{"Occupied", {"A.."}, 0, 0, 1, false},
                                           AcceptCase{"DiagonalDoesNotCount", {"B..", "..."}, 1, 0, 1, true},
                                           AcceptCase{"BelowOther", {".", "B"}, 0, 1, 1, false}),
                         [](const ::testing::TestParamInfo<AcceptCase>& info) { return info.param.name; });

TEST(SolverRulesTest, MatchSweepsTheGroupAndCountsGoals)
{
    SolverLevel level = LevelOfText({"T..AT"});
    Finish(level, {TileOf({{0, 0}, {1, 0}})}, 1, 3,
           {OneMatch, SolverLevel::Goal{Kind::Blocks, -1, 3}, SolverLevel::Goal{Kind::ColorBlocks, 1, 3}});
    SolverRules rules(level);
    SolverState state = level.InitialState();
    ASSERT_TRUE(rules.CanPlace(state, 0, 0, 1));
    // The pair covers cells 1 and 2 and joins the A on cell 3, linking the terminals on cells 0
    // and 4. All three blocks go, which counts one match, three blocks and three of colour 1, so
    // the level completes with moves left.
    const std::vector<int> removed = rules.Place(state, 0, 0, 1);
    EXPECT_EQ(removed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(state.goals, (std::vector<std::uint8_t>{1, 3, 3}));
    EXPECT_EQ(state.outcome, SolverState::Outcome::Completed);
    EXPECT_EQ(state.blocks[1], SolverLevel::NoColor);
}

TEST(SolverRulesTest, IncompatibleTerminalsMakeNoMatch)
{
    // The block touches a column terminal and a row terminal: they do not join each other.
    SolverLevel level = LevelOfText({"|.T", "|.T"});
    Finish(level, {TileOf({{0, 0}})}, 1, 1, {OneMatch});
    SolverRules rules(level);
    SolverState state = level.InitialState();
    rules.Place(state, 0, 0, 1);
    // A match would have met the only goal, so running out on the single move shows that none was
    // made.
    EXPECT_EQ(state.outcome, SolverState::Outcome::OutOfMoves);
}

} // namespace
} // namespace Tarnwick::Game
