/*
 * Checks the evaluation container by itself, without a level or a stage: how many results it takes
 * from an array, which counts it refuses, and whether a copy can still be searched. Results builds
 * the input so that a value tells its index and the last goal differs in class from the others.
 */
#include "game/goals/BlockGoal.h"
#include "game/goals/MatchGoal.h"
#include "game/turn/MatchEvaluation.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Game {
namespace {

// Results whose values are their indices; the goal of the last one is a match goal, all others
// are block goals.
std::vector<GoalEntryEvaluationResult> Results(int count)
{
    std::vector<GoalEntryEvaluationResult> results(static_cast<std::size_t>(count));
    for (int index = 0; index < count; ++index) {
        GoalEntryEvaluationResult& result = results[static_cast<std::size_t>(index)];
        // The two make_shared calls return unrelated pointer types, so one branch is converted to
        // the base pointer to give the conditional a common type.
        result.goal = index + 1 == count ? std::shared_ptr<Goal>(std::make_shared<MatchGoal>(nullptr, 1))
                                         : std::make_shared<BlockGoal>(nullptr, 1);
        // The value is stored in eight bits, so it equals the index only up to 255. The largest
        // count used here is 20.
        result.goalEvaluation.ResultValue = static_cast<std::uint8_t>(index);
        result.changed = true;
    }
    return results;
}

TEST(MatchEvaluationTest, TakesTheFirstResultsOfTheArrayInOrder)
{
    const std::vector<GoalEntryEvaluationResult> results = Results(6);
    const MatchEvaluation evaluation(results, 4);
    ASSERT_EQ(evaluation.Count(), 4);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(evaluation[index].goal, results[static_cast<std::size_t>(index)].goal) << index;
    }
    // Index 4 exists in the array of six but lies past the count of four, so the count sets the
    // limit.
    EXPECT_THROW(evaluation[4], std::out_of_range);
    EXPECT_EQ(MatchEvaluation().Count(), 0);
    EXPECT_EQ(MatchEvaluation(results, 0).Count(), 0);
}

TEST(MatchEvaluationTest, ACountOutsideTheArrayIsRefused)
{
    const std::vector<GoalEntryEvaluationResult> results = Results(3);
    // One more than the three results available is refused, and so is a negative count. Zero is
    // accepted, as the test above shows.
    EXPECT_THROW(MatchEvaluation(results, 4), std::invalid_argument);
    EXPECT_THROW(MatchEvaluation(results, -1), std::invalid_argument);
}

TEST(MatchEvaluationTest, ACopyKeepsResultsBeyondTheInlineOnesAndFindsThem)
{
    const std::vector<GoalEntryEvaluationResult> results = Results(20);
    MatchEvaluation copy;
    {
        // The source of the copy is destroyed at the end of this block, so the lookups below run
        // on the copy alone.
        const MatchEvaluation original(results, 20);
        copy = original;
    }
    ASSERT_EQ(copy.Count(), 20);
    GoalEntryEvaluationResult found;
    // The only match goal is at index 19, so the search has to go through all twenty results. The
    // target 7 differs from the stored 1 and does not matter.
    ASSERT_TRUE(copy.TryGetGoalEvaluationResult(MatchGoal(nullptr, 7), found));
    EXPECT_EQ(found.goal, results[19].goal);
    EXPECT_EQ(found.goalEvaluation.ResultValue, 19);
    // Nineteen block goals fit this question, and the one at index 0 answers.
    ASSERT_TRUE(copy.TryGetGoalEvaluationResult(BlockGoal(nullptr, 7), found));
    EXPECT_EQ(found.goal, results[0].goal);
}

} // namespace
} // namespace Tarnwick::Game
