#include "game/goals/GoalEvaluableCollection.h"
#include "game/goals/GoalEvaluationResult.h"
#include "game/goals/GoalEvaluationState.h"
#include "game/goals/MatchGoal.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tarnwick::Game {
namespace {

// The progress after each evaluation of one goal state with collections of these match ids.
std::vector<int> ProgressFor(const std::vector<int>& matchIds, GoalEvaluationState state = GoalEvaluationState(10))
{
    MatchGoal goal(nullptr, 10);
    std::vector<int> progress;
    for (const int matchId : matchIds) {
        const std::uint8_t before = state.GetCurrentValue();
        const GoalEvaluationResult result = goal.Evaluate(GoalEvaluableCollection(matchId), state);
        EXPECT_EQ(result.InitialValue, before);
        EXPECT_EQ(result.ResultValue, state.GetCurrentValue());
        EXPECT_TRUE(result.Positions.empty());
        progress.push_back(state.GetCurrentValue());
    }
    return progress;
}

TEST(MatchGoalTest, EachMatchCountsOnceHoweverManyStagesItHas)
{
    EXPECT_EQ(ProgressFor({120, 120, 120, 121}), (std::vector<int>{1, 1, 1, 2}));
    // Only the last match counted is remembered: a match seen again after another counts again,
    // which the turn never does (stages of one match come one after another).
    EXPECT_EQ(ProgressFor({5, 6, 5}), (std::vector<int>{1, 2, 3}));
}

TEST(MatchGoalTest, TheCountStopsAt255)
{
    EXPECT_EQ(ProgressFor({1, 2}, GoalEvaluationState(254, 255)), (std::vector<int>{255, 255}));
}

TEST(MatchGoalTest, TheStateRemembersTheLastMatchCounted)
{
    MatchGoal goal(nullptr, 3);
    GoalEvaluationState state(3);
    goal.Evaluate(GoalEvaluableCollection(42), state);
    EXPECT_EQ(state.GetMatchId(), 42);
}

} // namespace
} // namespace Tarnwick::Game
