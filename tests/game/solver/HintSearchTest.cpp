#include "SolverLevelText.h"

#include "game/solver/HintSearch.h"
#include "game/solver/LevelSolver.h"
#include "game/solver/SolverRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::Finish;
using Testing::LevelOfText;
using Testing::TileOf;
using Kind = SolverLevel::Goal::Kind;

const SolverLevel::Goal HintOneMatch{Kind::Matches, -1, 1};

// Steps the search one state at a time, as a frame with the smallest slice would.
HintSearch::Status RunHintSearchToEnd(HintSearch& search)
{
    for (int step = 0; step < 100000 && search.GetStatus() == HintSearch::Status::Searching; ++step) {
        search.Step(1);
    }
    return search.GetStatus();
}

struct HintCase {
    std::string name;
    std::vector<std::string> board;
    std::vector<SolverLevel::Tile> tiles;
    int handSpots;
    int moves;
    // Placements (spot, orientation, anchor) made before the search starts.
    std::vector<SolverPlacement> before;
};

// The sliced search agrees with the solver on whether a state still wins, and the line it finds
// plays to the level's completion under the game's rules.
TEST(HintSearchTest, AgreesWithTheSolverAndItsLineWins)
{
    const SolverLevel::Tile single = TileOf({{0, 0}});
    const SolverLevel::Tile pair = TileOf({{0, 0}, {1, 0}});
    const SolverLevel::Tile upright = TileOf({{0, 0}, {0, 1}});
    const std::vector<HintCase> cases = {
        {"row of singles", {"T...T"}, {single, single, single}, 3, 3, {}},
        {"one move short", {"T...T"}, {single, single, single}, 3, 2, {}},
        {"pairs at the ends", {"T....T"}, {pair, pair}, 2, 2, {}},
        // A pair laid on the middle cells leaves no room for the other: lost with a move left.
        {"pair in the middle", {"T....T"}, {pair, pair}, 2, 2, {{1, 0, 2}}},
        // Dealt standing, the tile wins only once turned flat.
        {"needs a turn", {"T..T"}, {upright}, 1, 1, {}},
    };
    for (const HintCase& test : cases) {
        SCOPED_TRACE(test.name);
        SolverLevel level = LevelOfText(test.board);
        Finish(level, test.tiles, test.handSpots, test.moves, {HintOneMatch});
        SolverRules rules(level);
        SolverState state = level.InitialState();
        // Played on as a search does, without ending the level when no tile fits.
        SolverRules playOn(level, false);
        for (const SolverPlacement& placement : test.before) {
            ASSERT_TRUE(playOn.CanPlace(state, placement.spot, placement.orientation, placement.anchor));
            playOn.Place(state, placement.spot, placement.orientation, placement.anchor);
        }
        ASSERT_EQ(state.outcome, SolverState::Outcome::Playing);
        const LevelSolution proof = LevelSolver(level).Solve(state);
        HintSearch search(level, state, 100000);
        const HintSearch::Status status = RunHintSearchToEnd(search);
        ASSERT_EQ(status == HintSearch::Status::Found, proof.winnable);
        if (!proof.winnable) {
            EXPECT_EQ(status, HintSearch::Status::NoWin);
            continue;
        }
        ASSERT_EQ(search.Line().size(), search.Placements().size());
        for (std::size_t step = 0; step < search.Placements().size(); ++step) {
            const SolverPlacement& placement = search.Placements()[step];
            const LevelSolutionPlacement& played = search.Line()[step];
            EXPECT_EQ(played.taps, LevelSolver::TapsBetween(state.orientations[static_cast<std::size_t>(placement.spot)],
                                                            placement.orientation));
            EXPECT_EQ(played.column + played.row * level.columns, placement.anchor);
            ASSERT_TRUE(rules.CanPlace(state, placement.spot, placement.orientation, placement.anchor));
            rules.Place(state, placement.spot, placement.orientation, placement.anchor);
        }
        EXPECT_EQ(state.outcome, SolverState::Outcome::Completed);
    }
}

TEST(HintSearchTest, StopsAtItsBudget)
{
    SolverLevel level = LevelOfText({"T.....T"});
    const SolverLevel::Tile single = TileOf({{0, 0}});
    // More moves than the row needs, and a tile too many: many lines, a budget of two states.
    Finish(level, {single, single, single, single, single, single}, 3, 6, {SolverLevel::Goal{Kind::Matches, -1, 2}});
    HintSearch search(level, level.InitialState(), 2);
    EXPECT_EQ(RunHintSearchToEnd(search), HintSearch::Status::OverBudget);
    EXPECT_LE(search.States(), 2);
    EXPECT_TRUE(search.Line().empty());
}

} // namespace
} // namespace Tarnwick::Game
