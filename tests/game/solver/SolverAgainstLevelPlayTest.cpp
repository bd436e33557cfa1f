#include "game/GameTypes.h"
#include "game/gameplay/LevelPlay.h"
#include "game/solver/LevelSolveReport.h"
#include "game/solver/LevelSolver.h"
#include "game/solver/SolverRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace Tarnwick::Game {
namespace {

const std::filesystem::path Content = TARNWICK_CONTENT_DIR;

using BoardCells = std::vector<std::tuple<int, int, std::string>>;

BoardCells ModelBoard(const SolverLevel& level, const SolverState& state)
{
    BoardCells cells;
    for (int cell = 0; cell < level.Cells(); ++cell) {
        if (const std::uint8_t color = state.blocks[static_cast<std::size_t>(cell)]; color != SolverLevel::NoColor) {
            cells.emplace_back(cell % level.columns, cell / level.columns, level.colorNames[color]);
        }
    }
    return cells;
}

BoardCells PlayedBoard(const PlacementReport& report)
{
    BoardCells cells;
    for (const PlacementReport::BoardBlock& block : report.board) {
        cells.emplace_back(block.cell.column, block.cell.row, block.color);
    }
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
        return std::make_pair(std::get<1>(a), std::get<0>(a)) < std::make_pair(std::get<1>(b), std::get<0>(b));
    });
    return cells;
}

bool Ended(const PlacementReport& report)
{
    return !report.outcomes.empty();
}

// The outcome the model reaches, in the words the play reports.
std::string OutcomeText(SolverState::Outcome outcome)
{
    switch (outcome) {
    case SolverState::Outcome::Completed:
        return "completed";
    case SolverState::Outcome::OutOfMoves:
        return "out of moves";
    case SolverState::Outcome::NoTileFits:
        return "no more movements";
    default:
        return "";
    }
}

int TapsTo(int from, int to)
{
    return ((from - to) % SolverLevel::Orientations + SolverLevel::Orientations) % SolverLevel::Orientations;
}

// How many random lines each level gets; TARNWICK_SOLVER_LINES raises it for a longer run.
int LinesPerLevel()
{
    const char* text = std::getenv("TARNWICK_SOLVER_LINES");
    const int lines = text != nullptr ? std::atoi(text) : 0;
    return lines > 0 ? lines : 3;
}

class SolverAgainstLevelPlayTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() { RegisterGameTypes(); }
};

// Random lines of play (mostly placements the model allows, some it refuses) through the real
// scene and through the model: every placement must agree on whether it was made, the board,
// the moves, the goal counters and the outcome.
TEST_P(SolverAgainstLevelPlayTest, EveryPlacementAgrees)
{
    const int levelNumber = GetParam();
    const SolverLevel level = LevelSolveReport::Model(Content, "", levelNumber);
    LevelSolver solver(level, LevelSolver::Options{});
    SolverRules rules(level);
    std::mt19937 random(static_cast<unsigned>(levelNumber) * 7919u);
    for (int line = 0; line < LinesPerLevel(); ++line) {
        LevelPlay play(Content, levelNumber);
        ASSERT_EQ(play.Start(), "");
        SolverState state = level.InitialState();
        std::string moves;
        for (int step = 0; step < level.moves + 2 && state.outcome == SolverState::Outcome::Playing; ++step) {
            if (play.GetFailCause() == "no way to win") {
                // The game ended a line that can no longer win; the model must agree.
                EXPECT_FALSE(LevelSolver(level, LevelSolver::Options{1'000'000, false}).Solve(state).winnable) << moves;
                break;
            }
            std::vector<LevelSolver::Child> children = solver.Children(state);
            const bool legal = !children.empty() && random() % 5 != 0;
            LevelSolutionPlacement placement;
            if (legal) {
                const LevelSolver::Child& child = children[random() % children.size()];
                const int turned = state.orientations[static_cast<std::size_t>(child.placement.spot)];
                placement = LevelSolutionPlacement{child.placement.spot, TapsTo(turned, child.placement.orientation),
                                                   child.placement.anchor % level.columns,
                                                   child.placement.anchor / level.columns};
            } else {
                placement = LevelSolutionPlacement{static_cast<int>(random() % level.handSpots),
                                                   static_cast<int>(random() % 4),
                                                   static_cast<int>(random() % level.columns),
                                                   static_cast<int>(random() % level.rows)};
            }
            moves += (moves.empty() ? "" : ";") + std::to_string(placement.handSpot) + ":" +
                     std::to_string(placement.taps) + ":" + std::to_string(placement.column) + "," +
                     std::to_string(placement.row);
            SCOPED_TRACE("level " + std::to_string(levelNumber) + ", line " + std::to_string(line) + ": --moves \"" +
                         moves + "\"");
            const int target = (state.orientations[static_cast<std::size_t>(placement.handSpot)] -
                                placement.taps + 4 * SolverLevel::Orientations) %
                               SolverLevel::Orientations;
            const int anchor = placement.column + placement.row * level.columns;
            const bool allowed = state.hand[static_cast<std::size_t>(placement.handSpot)] >= 0 &&
                                 rules.CanPlace(state, placement.handSpot, target, anchor);
            const PlacementReport report = play.Place(placement);
            if (!allowed && report.placed) {
                // Released where its anchor cannot land, the tile dropped onto cells nearby that
                // take it: a forgiving drop the model does not follow. The line ends here.
                break;
            }
            EXPECT_EQ(report.placed && report.fault.empty(), allowed) << report.fault;
            if (allowed) {
                rules.Place(state, placement.handSpot, target, anchor);
            } else {
                // Taps turn the tile even when its drop is refused.
                state.orientations[static_cast<std::size_t>(placement.handSpot)] = static_cast<std::int8_t>(target);
            }
            EXPECT_EQ(PlayedBoard(report), ModelBoard(level, state));
            EXPECT_EQ(report.movesLeft, state.movesLeft);
            ASSERT_EQ(report.goals.size(), state.goals.size());
            for (std::size_t goal = 0; goal < state.goals.size(); ++goal) {
                // Past its target a counter may differ (the game stops counting once the level
                // is won, in the middle of a sweep); up to the target, which decides the level,
                // both agree.
                const int goalTarget = report.goals[goal].goal;
                EXPECT_EQ(std::min(report.goals[goal].current, goalTarget),
                          std::min<int>(state.goals[goal], goalTarget))
                    << "goal " << goal;
            }
            const std::string outcome = OutcomeText(state.outcome);
            if (outcome.empty()) {
                EXPECT_FALSE(Ended(report)) << report.outcomes.front();
            } else {
                EXPECT_EQ(report.outcomes, std::vector<std::string>{outcome});
            }
            if (::testing::Test::HasFailure()) {
                return;
            }
        }
    }
}

// The hand-made levels and the first endless ones.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, SolverAgainstLevelPlayTest, ::testing::Range(1, 26));

} // namespace
} // namespace Tarnwick::Game
