#include "game/GameTypes.h"
#include "game/gameplay/HintController.h"
#include "game/gameplay/LevelPlay.h"
#include "game/solver/HintSearch.h"
#include "game/solver/LevelSolveReport.h"
#include "game/solver/LevelSolver.h"
#include "game/solver/SolverRules.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Game {
namespace {

const std::filesystem::path Content = TARNWICK_CONTENT_DIR;
// Frames a hint may take to appear; at the scene's slice of states per frame every shipped level
// needs far fewer.
constexpr int MaxHintFrames = 120;

class HintPlayTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
};

// Waits for the hint the Hint button asked for; none when it did not come.
const HintController* AwaitHint(LevelPlay& play)
{
    const HintController* hint = play.GetHint();
    for (int frame = 0; hint != nullptr && !hint->IsShowing() && frame < MaxHintFrames; ++frame) {
        play.RunFrames(1);
    }
    return hint != nullptr && hint->IsShowing() ? hint : nullptr;
}

// On a fresh level the hint shows the solver's first placement, read from the live scene; then
// placement after placement, each hint played wins the level.
TEST_P(HintPlayTest, FollowingTheHintsWins)
{
    const int levelNumber = GetParam();
    const SolverLevel level = LevelSolveReport::Model(Content, "", levelNumber);
    HintSearch model(level, level.InitialState(), 1'000'000);
    while (model.Step(1000) == HintSearch::Status::Searching) {
    }
    ASSERT_EQ(model.GetStatus(), HintSearch::Status::Found);

    LevelPlay play(Content, levelNumber);
    ASSERT_EQ(play.Start(), "");
    for (int placement = 0; placement <= level.moves && play.GetReportedOutcome() == LevelPlay::Outcome::None;
         ++placement) {
        SCOPED_TRACE("placement " + std::to_string(placement + 1));
        ASSERT_EQ(play.PressButton("Hint"), "");
        const HintController* hint = AwaitHint(play);
        ASSERT_NE(hint, nullptr) << "no hint appeared";
        const LevelSolutionPlacement shown = hint->GetShownPlacement();
        if (placement == 0) {
            EXPECT_EQ(shown, model.Line().front()) << shown.Describe();
        }
        const PlacementReport report = play.Place(shown);
        ASSERT_TRUE(report.placed) << report.fault;
    }
    play.WaitForEnd();
    EXPECT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Completed);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, HintPlayTest, ::testing::Values(1, 2, 7, 14, 21, 25));

// A first placement of a shipped level that leaves no winning line, though moves are left and
// the game would go on.
struct LosingPlacement {
    int level = 0;
    LevelSolutionPlacement placement;
};

LosingPlacement FindLosingPlacement()
{
    for (int number = 2; number <= 20; ++number) {
        const SolverLevel level = LevelSolveReport::Model(Content, "", number);
        LevelSolver solver(level, LevelSolver::Options{1'000'000, false});
        const SolverState start = level.InitialState();
        SolverRules rules(level);
        for (const LevelSolver::Child& child : solver.Children(start)) {
            SolverState judged = start;
            rules.Place(judged, child.placement.spot, child.placement.orientation, child.placement.anchor);
            const LevelSolution after = LevelSolver(level, LevelSolver::Options{1'000'000, false}).Solve(judged);
            if (judged.outcome == SolverState::Outcome::Playing && !after.budgetExceeded && !after.winnable) {
                return LosingPlacement{number, solver.AsPlayed(start, child.placement)};
            }
        }
    }
    return {};
}

// After such a placement the game says so at once, with Try again.
TEST(HintPlayNoWayTest, LosingPlacementIsToldAtOnce)
{
    RegisterGameTypes();
    const LosingPlacement losing = FindLosingPlacement();
    ASSERT_NE(losing.level, 0) << "no shipped level has a first placement that loses while the play goes on";
    SCOPED_TRACE("level " + std::to_string(losing.level) + ", " + losing.placement.Describe());

    LevelPlay play(Content, losing.level);
    ASSERT_EQ(play.Start(), "");
    ASSERT_FALSE(play.ShowsButton("Try again"));
    const PlacementReport report = play.Place(losing.placement);
    ASSERT_TRUE(report.placed) << report.fault;
    play.RunFrames(MaxHintFrames);
    EXPECT_EQ(play.GetReportedOutcome(), LevelPlay::Outcome::Failed);
    EXPECT_EQ(play.GetFailCause(), "no way to win");
    EXPECT_TRUE(play.ShowsButton("Try again"));
}

} // namespace
} // namespace Tarnwick::Game
