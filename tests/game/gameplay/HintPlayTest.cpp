#include "game/GameTypes.h"
#include "game/gameplay/HintController.h"
#include "game/gameplay/LevelPlay.h"
#include "game/solver/HintSearch.h"
#include "game/solver/LevelSolveReport.h"
#include "game/solver/LevelSolver.h"
#include "game/solver/SolverRules.h"

#include "game/level/LevelLimits.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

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

// What a turn did, as two plays of one level compare it: the report without the placement asked
// for and the frames its sweep's stages fell on.
nlohmann::ordered_json TurnOutcome(const PlacementReport& report)
{
    nlohmann::ordered_json turn = report.ToJson();
    turn.erase("placement");
    for (nlohmann::ordered_json& stage : turn["stages"]) {
        stage.erase("frame");
    }
    return turn;
}

// A play of a level that follows the hint every turn: the placements shown and what each turn did.
struct HintedPlay {
    std::vector<LevelSolutionPlacement> shown;
    std::vector<nlohmann::ordered_json> turns;
    std::vector<std::string> analytics;
    LevelPlay::Outcome outcome = LevelPlay::Outcome::None;
};

// Each turn presses Hint and waits for it; then `byButton` presses Hint again to have the game
// make the placement, otherwise a finger makes it. One play at a time: a play is the running
// application.
HintedPlay PlayByHints(int levelNumber, bool byButton)
{
    HintedPlay hinted;
    LevelPlay play(Content, levelNumber);
    EXPECT_EQ(play.Start(), "");
    for (int turn = 0; turn <= LevelLimits::MaxMoves && play.GetReportedOutcome() == LevelPlay::Outcome::None; ++turn) {
        SCOPED_TRACE("placement " + std::to_string(turn + 1) + (byButton ? " by the button" : " by a finger"));
        EXPECT_EQ(play.PressButton("Hint"), "");
        const HintController* hint = AwaitHint(play);
        if (hint == nullptr) {
            ADD_FAILURE() << "no hint appeared";
            break;
        }
        hinted.shown.push_back(hint->GetShownPlacement());
        const PlacementReport report = byButton ? play.PlaceByButton("Hint") : play.Place(hinted.shown.back());
        EXPECT_TRUE(report.placed) << report.fault;
        EXPECT_EQ(report.fault, "");
        EXPECT_FALSE(hint->IsShowing()) << "the placement made, its hint is gone";
        hinted.turns.push_back(TurnOutcome(report));
    }
    play.WaitForEnd();
    // Without the wall-clock time each report carries.
    for (const std::string& line : play.AnalyticsLines()) {
        nlohmann::ordered_json report = nlohmann::ordered_json::parse(line);
        report.erase("time");
        hinted.analytics.push_back(report.dump());
    }
    hinted.outcome = play.GetReportedOutcome();
    return hinted;
}

// Pressing Hint again while its placement is on show makes that placement for the player: each
// turn does what the same placement made by a finger does (board, match, moves, goals, hand,
// outcomes), the level is won, and analytics hears the same reports.
TEST_P(HintPlayTest, PressingHintAgainPlaysTheShownPlacement)
{
    const HintedPlay byFinger = PlayByHints(GetParam(), false);
    const HintedPlay byButton = PlayByHints(GetParam(), true);
    EXPECT_EQ(byButton.outcome, LevelPlay::Outcome::Completed);
    EXPECT_EQ(byButton.shown, byFinger.shown);
    ASSERT_EQ(byButton.turns.size(), byFinger.turns.size());
    for (std::size_t turn = 0; turn < byButton.turns.size(); ++turn) {
        EXPECT_EQ(byButton.turns[turn], byFinger.turns[turn]) << "placement " << turn + 1;
    }
    EXPECT_EQ(byButton.analytics, byFinger.analytics);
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
