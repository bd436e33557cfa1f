/*
 * Checks how a level stores its goals, evaluates them through their entries and records the frame
 * of its completion. Each test builds a Level, adds goals and, where it needs a starting point,
 * writes progress straight into an entry's GoalState. Evaluation runs through the entry, which
 * hands its state to the goal; the level's completion test then reads the same states. Frame
 * numbers come from the scene's app, so the completion tests control time by running frames
 * between calls.
 */
#include "game/goals/BlockGoal.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/Goal.h"
#include "game/goals/GoalEvaluationState.h"
#include "game/goals/GoalTestScene.h"
#include "game/goals/Level.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::GoalTestScene;

// A goal that counts how often it is evaluated and adds a fixed amount each time.
class SpyGoal final : public Goal {
public:
    SpyGoal(int target, int step) : Goal(nullptr, target), _step(step) {}

    // Both values are read from the state rather than computed, so a limit applied by AddProgress
    // shows in the result: from 255 with a step of 4, both are 255.
    GoalEvaluationResult Evaluate(const GoalEvaluableCollection&, GoalEvaluationState& state) override
    {
        ++calls;
        GoalEvaluationResult result;
        result.InitialValue = state.GetCurrentValue();
        state.AddProgress(_step);
        result.ResultValue = state.GetCurrentValue();
        return result;
    }

    // Public because the test keeps its own shared_ptr to the goal and reads the count after the
    // level has used it.
    int calls = 0;

private:
    int _step;
};

class LevelTest : public GoalTestScene {
protected:
    Engine::Ref<ColorPrototypeSO> red = NewColor("Red");
    Engine::Ref<ColorPrototypeSO> blue = NewColor("Blue");
};

TEST_F(LevelTest, GoalsAreAddedInOrderWithFreshProgressAndTheirTargetInEightBits)
{
    struct Case {
        int target;
        int storedTarget;
    };
    // A target above 255 is stored as 255 (and a negative one as 0) rather than wrapping round.
    const Case cases[] = {{0, 0}, {7, 7}, {255, 255}, {256, 255}, {1000, 255}, {-3, 0}};
    Level level(5);
    std::vector<std::shared_ptr<Goal>> goals;
    for (const Case& c : cases) {
        // The pointers are kept so that the loop below can check identity and order, not just
        // equal targets.
        goals.push_back(std::make_shared<BlockGoal>(nullptr, c.target));
        level.AddGoal(goals.back());
    }
    // This has to stop the test on failure: the loop runs to the level's count and indexes both
    // cases and goals with it.
    ASSERT_EQ(level.GoalsCount(), 6);
    EXPECT_EQ(level.Goals().Count(), 6);
    for (int index = 0; index < level.GoalsCount(); ++index) {
        const Level::GoalEntry& entry = level.GetGoal(index);
        EXPECT_EQ(entry.Goal, goals[static_cast<std::size_t>(index)]) << index;
        EXPECT_EQ(entry.GoalState.GetTargetValue(), cases[index].storedTarget) << index;
        EXPECT_EQ(entry.GoalState.GetCurrentValue(), 0) << index;
        EXPECT_EQ(entry.GoalState.GetMatchId(), 0) << index;
    }
    EXPECT_EQ(level.GetMovements(), 5);
    EXPECT_EQ(level.GetCompleteFrame(), 0);
}

TEST_F(LevelTest, AddingANoneGoalOrAThirtyThirdGoalIsRefusedAndLeavesTheLevelAsItWas)
{
    Level level(1);
    EXPECT_THROW(level.AddGoal(nullptr), std::invalid_argument);
    EXPECT_EQ(level.GoalsCount(), 0);
    // Fills the level to its limit of 32, so the next goal is refused for lack of room. That is an
    // out_of_range, unlike the invalid_argument for a null goal.
    for (int index = 0; index < 32; ++index) {
        level.AddGoal(std::make_shared<BlockGoal>(nullptr, 1));
    }
    EXPECT_THROW(level.AddGoal(std::make_shared<BlockGoal>(nullptr, 1)), std::out_of_range);
    EXPECT_EQ(level.GoalsCount(), 32);
    EXPECT_THROW(level.GetGoal(32), std::out_of_range);
    EXPECT_THROW(level.GetGoal(-1), std::out_of_range);
}

TEST_F(LevelTest, AnEntryEvaluatesItsGoalAndKeepsTheProgressUntilTheTargetIsReached)
{
    // Red, target 3, one collected already: a stage of two red blocks and one blue one.
    Level level(5);
    level.AddGoal(std::make_shared<ColorBlockGoal>(red, nullptr, 3));
    // A reference, so the progress set here and the gain from Evaluate land in the level's own
    // entry. A copy would leave the level at 0.
    Level::GoalEntry& entry = level.GetGoal(0);
    entry.GoalState.SetCurrentValue(1);
    auto stage = NewStage(3, 2);
    PutBlock(*stage, 0, 0, red);
    PutBlock(*stage, 1, 0, blue);
    PutBlock(*stage, 2, 1, red);

    // The two red blocks lift the progress from 1 to 3, exactly the target; the blue one adds
    // nothing and is missing from the positions.
    const GoalEntryEvaluationResult first = entry.Evaluate(Sequence(10, {stage}));
    EXPECT_EQ(first.goal, entry.Goal);
    EXPECT_TRUE(first.changed);
    EXPECT_EQ(first.goalEvaluation.InitialValue, 1);
    EXPECT_EQ(first.goalEvaluation.ResultValue, 3);
    EXPECT_EQ(Cells(first.goalEvaluation), (std::vector<std::string>{"2,1", "0,0"}));
    EXPECT_EQ(level.GetGoal(0).GoalState.GetCurrentValue(), 3);
    EXPECT_TRUE(level.IsCompleted());

    // The stage still holds two red blocks, so progress stays at 3 only because a goal at its
    // target is skipped.
    const GoalEntryEvaluationResult again = entry.Evaluate(Sequence(11, {stage}));
    EXPECT_EQ(again.goal, entry.Goal);
    EXPECT_FALSE(again.changed);
    EXPECT_EQ(again.goalEvaluation.InitialValue, 3);
    EXPECT_EQ(again.goalEvaluation.ResultValue, 3);
    EXPECT_TRUE(again.goalEvaluation.Positions.empty());
}

TEST_F(LevelTest, AGoalAlreadyMetIsNotEvaluatedAndOneBelowItsTargetMayOvershootIt)
{
    struct Case {
        std::string name;
        int target;
        int current;
        int step;
        int calls;
        int result;
        bool changed;
    };
    // An entry runs its goal only while the progress is below the target. At 9 of 10 it runs once
    // and the whole step of 5 counts, giving 14; at 3 of 3 or 5 of 3 it does not run. The changed
    // flag follows the gain, not the call, so a step of 0 leaves it false.
    const Case cases[] = {
        {"met", 3, 3, 1, 0, 3, false},
        {"beyond the target", 3, 5, 1, 0, 5, false},
        {"a target of 0", 0, 0, 1, 0, 0, false},
        {"one short, five more", 10, 9, 5, 1, 14, true},
        {"evaluated without gain", 10, 2, 0, 1, 2, false},
        // The entry compares with the goal's own target; its 8-bit state stops at 255.
        {"a target above 255", 300, 255, 4, 1, 255, false},
    };
    for (const Case& c : cases) {
        Level level(1);
        const auto goal = std::make_shared<SpyGoal>(c.target, c.step);
        level.AddGoal(goal);
        level.GetGoal(0).GoalState.SetCurrentValue(static_cast<std::uint8_t>(c.current));
        const GoalEntryEvaluationResult result = level.GetGoal(0).Evaluate(GoalEvaluableCollection(1));
        // The call count tells a skipped goal from one that ran without gain, since both report
        // equal initial and result values.
        EXPECT_EQ(goal->calls, c.calls) << c.name;
        EXPECT_EQ(result.goalEvaluation.InitialValue, c.current) << c.name;
        EXPECT_EQ(result.goalEvaluation.ResultValue, c.result) << c.name;
        EXPECT_EQ(level.GetGoal(0).GoalState.GetCurrentValue(), c.result) << c.name;
        EXPECT_EQ(result.changed, c.changed) << c.name;
    }
}

TEST_F(LevelTest, AnEntryWithoutAGoalReportsNoChange)
{
    Level::GoalEntry entry;
    const GoalEntryEvaluationResult result = entry.Evaluate(GoalEvaluableCollection(1));
    EXPECT_EQ(result.goal, nullptr);
    EXPECT_FALSE(result.changed);
}

TEST_F(LevelTest, TheFirstSuccessfulCompletionTestRecordsItsFrameForGood)
{
    Level level(5);
    level.AddGoal(std::make_shared<BlockGoal>(nullptr, 2));
    level.AddGoal(std::make_shared<BlockGoal>(nullptr, 1));
    // One goal met out of two is not enough, and the failed test must leave the frame at 0.
    level.GetGoal(1).GoalState.SetCurrentValue(1);
    EXPECT_FALSE(level.IsCompleted());
    EXPECT_EQ(level.GetCompleteFrame(), 0);

    // Moves on a frame, so the completion is recorded in a later frame than the failed test above.
    app.RunFrame();
    level.GetGoal(0).GoalState.SetCurrentValue(2);
    const int completedIn = Frame();
    EXPECT_TRUE(level.IsCompleted());
    EXPECT_EQ(level.GetCompleteFrame(), completedIn);

    // After three more frames a second recording would give a different number from completedIn.
    app.RunFrames(3);
    // Even progress taken back (which evaluation never does) leaves the level completed.
    level.GetGoal(0).GoalState.SetCurrentValue(0);
    EXPECT_TRUE(level.IsCompleted());
    EXPECT_EQ(level.GetCompleteFrame(), completedIn);
}

TEST_F(LevelTest, ALevelWithoutGoalsIsCompleteAtTheFirstTest)
{
    Level level(5);
    EXPECT_TRUE(level.IsCompleted());
    // No frame runs between the completion test and this line, so Frame() still gives the recorded
    // frame.
    EXPECT_EQ(level.GetCompleteFrame(), Frame());
    EXPECT_EQ(level.GetMovements(), 5);
}

TEST_F(LevelTest, MovementsAreNotClamped)
{
    Level level(0);
    // Unlike a goal's stored target, which turns -3 into 0, a negative number of movements is
    // kept.
    level.SetMovements(-4);
    EXPECT_EQ(level.GetMovements(), -4);
}

} // namespace
} // namespace Tarnwick::Game
