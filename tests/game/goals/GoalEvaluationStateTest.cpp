/*
 * Pins down the number handling of a goal's progress: current value and target are held between 0
 * and 255, added progress stops at the upper end, and a goal is complete from its target upwards.
 */
#include "game/goals/GoalEvaluationState.h"

#include <gtest/gtest.h>

#include <string>

namespace Tarnwick::Game {
namespace {

TEST(GoalEvaluationStateTest, ValuesOutsideEightBitsAreStoredAsTheNearestEnd)
{
    struct Case {
        int current;
        int target;
        int storedCurrent;
        int storedTarget;
    };
    // The two values are limited separately. In the last case 1000 becomes 255 and is not cut down
    // to the target of 1.
    const Case cases[] = {
        {0, 0, 0, 0}, {3, 10, 3, 10}, {255, 255, 255, 255}, {256, 300, 255, 255}, {-1, -20, 0, 0}, {1000, 1, 255, 1},
    };
    for (const Case& c : cases) {
        const GoalEvaluationState state(c.current, c.target);
        const std::string name = std::to_string(c.current) + "/" + std::to_string(c.target);
        EXPECT_EQ(state.GetCurrentValue(), c.storedCurrent) << name;
        EXPECT_EQ(state.GetTargetValue(), c.storedTarget) << name;
        EXPECT_EQ(state.GetMatchId(), 0) << name;
    }
    // A single argument is the target, and progress then starts at 0.
    const GoalEvaluationState targetOnly(300);
    EXPECT_EQ(targetOnly.GetCurrentValue(), 0);
    EXPECT_EQ(targetOnly.GetTargetValue(), 255);
}

TEST(GoalEvaluationStateTest, ProgressStopsAt255InsteadOfWrapping)
{
    struct Case {
        int current;
        int added;
        int expected;
    };
    // 250 + 6 is 256, which would wrap to 0 in eight bits. A negative amount changes nothing: 10
    // with -4 added stays 10.
    const Case cases[] = {
        {0, 3, 3}, {250, 5, 255}, {250, 6, 255}, {250, 300, 255}, {255, 1, 255}, {10, 0, 10}, {10, -4, 10}, {0, 2147483647, 255},
    };
    for (const Case& c : cases) {
        GoalEvaluationState state(c.current, 255);
        state.AddProgress(c.added);
        EXPECT_EQ(state.GetCurrentValue(), c.expected) << c.current << " + " << c.added;
    }
}

TEST(GoalEvaluationStateTest, CompletedOnceTheCurrentValueReachesTheTarget)
{
    EXPECT_FALSE(GoalEvaluationState(2, 3).IsCompleted());
    EXPECT_TRUE(GoalEvaluationState(3, 3).IsCompleted());
    EXPECT_TRUE(GoalEvaluationState(14, 10).IsCompleted());
    // A target of 0 is reached from the start.
    EXPECT_TRUE(GoalEvaluationState(0).IsCompleted());
}

} // namespace
} // namespace Tarnwick::Game
