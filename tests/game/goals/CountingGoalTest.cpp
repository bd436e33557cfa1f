/*
 * Evaluates the goals that count blocks and collectables against small hand-built stages, and
 * checks the value before, the value after and the list of counted positions. A stage reaches a
 * goal wrapped in an evaluable inside a sequence, which may also hold evaluables of another type.
 * The progress lives in the GoalEvaluationState handed to Evaluate, which both changes it and
 * reports the change in its result, so the tests make a fresh state for each evaluation.
 */
#include "game/goals/BlockGoal.h"
#include "game/goals/CollectableGoal.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/GoalEvaluationState.h"
#include "game/goals/GoalTestScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::GoalTestScene;

// Something to evaluate that is not a match stage.
class OtherEvaluable final : public GoalEvaluable {};

class CountingGoalTest : public GoalTestScene {
protected:
    // A 4 × 3 stage:
    //   row 2:  blue  red   {B,A}  {A,A}
    //   row 1:  {B}   .     .      red
    //   row 0:  red   {A}   blue   .
    // (blocks by colour, containers by the kinds they hold)
    std::shared_ptr<MatchCollection> MixedStage()
    {
        // Items go in out of counting order, so the expected lists cannot come from the order of
        // insertion: the red blocks are put at 0,0, 1,2 and 3,1 but counted as 1,2, 3,1, 0,0.
        auto stage = NewStage(4, 3);
        PutBlock(*stage, 0, 0, red);
        PutBlock(*stage, 2, 0, blue);
        PutBlock(*stage, 1, 2, red);
        PutBlock(*stage, 3, 1, red);
        PutBlock(*stage, 0, 2, blue);
        PutContainer(*stage, 1, 0, {kindA});
        PutContainer(*stage, 3, 2, {kindA, kindA});
        PutContainer(*stage, 0, 1, {kindB});
        // One container with both kinds: the goals for A and for B each count it once.
        PutContainer(*stage, 2, 2, {kindB, kindA});
        return stage;
    }

    Engine::Ref<ColorPrototypeSO> red = NewColor("Red");
    Engine::Ref<ColorPrototypeSO> blue = NewColor("Blue");
    Engine::Ref<CollectableSO> kindA = NewKind("A");
    Engine::Ref<CollectableSO> kindB = NewKind("B");
};

TEST_F(CountingGoalTest, EachGoalCountsItsItemsFromTheHighestRowDownAndByColumnWithinARow)
{
    // Each cell is written "column,row", so "3,1" is column 3 of row 1.
    struct Case {
        std::string name;
        std::shared_ptr<Goal> goal;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {"any block", std::make_shared<BlockGoal>(nullptr, 20), {"0,2", "1,2", "3,1", "0,0", "2,0"}},
        {"red blocks", std::make_shared<ColorBlockGoal>(red, nullptr, 20), {"1,2", "3,1", "0,0"}},
        {"blue blocks", std::make_shared<ColorBlockGoal>(blue, nullptr, 20), {"0,2", "2,0"}},
        // A container counts each collectable of the kind it holds, at the container's place.
        {"kind A", std::make_shared<CollectableGoal>(kindA, nullptr, 20), {"2,2", "3,2", "3,2", "1,0"}},
        {"kind B", std::make_shared<CollectableGoal>(kindB, nullptr, 20), {"2,2", "0,1"}},
    };
    const auto stage = MixedStage();
    for (const Case& c : cases) {
        // Starting at 1 instead of 0 shows that Evaluate adds to earlier progress. With three red
        // blocks the value goes from 1 to 4, well below the target of 20.
        GoalEvaluationState state(1, 20);
        const GoalEvaluationResult result = c.goal->Evaluate(Sequence(7, {stage}), state);
        const int expected = 1 + static_cast<int>(c.cells.size());
        EXPECT_EQ(result.InitialValue, 1) << c.name;
        EXPECT_EQ(result.ResultValue, expected) << c.name;
        EXPECT_EQ(state.GetCurrentValue(), expected) << c.name;
        EXPECT_EQ(Cells(result), c.cells) << c.name;
    }
}

TEST_F(CountingGoalTest, EveryStageOfTheSequenceAddsAndOtherEvaluablesAreSkipped)
{
    // Positions follow the stages first and the rows second. The first stage gives 0,1 then 1,0,
    // and the second adds 0,0; sorting both stages together would put 0,0 before 1,0.
    auto first = NewStage(2, 2);
    PutBlock(*first, 1, 0, red);
    PutBlock(*first, 0, 1, red);
    auto second = NewStage(2, 2);
    PutBlock(*second, 0, 0, red);
    PutBlock(*second, 1, 1, blue);

    GoalEvaluableCollection sequence(3);
    sequence.Add(std::make_shared<CollectionGoalEvaluable>(first));
    // Placed between the two stages, so a goal that stopped at an evaluable it cannot count would
    // miss the second one.
    sequence.Add(std::make_shared<OtherEvaluable>());
    sequence.Add(std::make_shared<CollectionGoalEvaluable>(second));

    ColorBlockGoal goal(red, nullptr, 10);
    GoalEvaluationState state(10);
    const GoalEvaluationResult result = goal.Evaluate(sequence, state);
    EXPECT_EQ(result.InitialValue, 0);
    EXPECT_EQ(result.ResultValue, 3);
    EXPECT_EQ(Cells(result), (std::vector<std::string>{"0,1", "1,0", "0,0"}));
}

TEST_F(CountingGoalTest, WithoutAMatchStageNothingIsCounted)
{
    GoalEvaluableCollection sequence(3);
    sequence.Add(std::make_shared<OtherEvaluable>());
    const std::shared_ptr<Goal> goals[] = {
        std::make_shared<BlockGoal>(nullptr, 5),
        std::make_shared<ColorBlockGoal>(red, nullptr, 5),
        std::make_shared<CollectableGoal>(kindA, nullptr, 5),
    };
    for (const std::shared_ptr<Goal>& goal : goals) {
        // Two inputs without a stage: one holds just the other evaluable, one is empty. The state
        // starts at 2, so a reset to 0 would show as well as a wrong count.
        for (const GoalEvaluableCollection& input : {sequence, GoalEvaluableCollection(4)}) {
            GoalEvaluationState state(2, 5);
            const GoalEvaluationResult result = goal->Evaluate(input, state);
            EXPECT_EQ(result.InitialValue, 2);
            EXPECT_EQ(result.ResultValue, 2);
            EXPECT_TRUE(result.Positions.empty());
        }
    }
}

TEST_F(CountingGoalTest, AGoalWithoutAColourOrKindCountsNothingNotTheItemsWithoutOne)
{
    // A plain comparison of the goal's null with the item's null would match here and count one
    // block or one collectable. The red block and kind A show that a null goal does not mean
    // "count anything" either.
    auto stage = NewStage(2, 1);
    PutBlock(*stage, 0, 0, nullptr);
    PutBlock(*stage, 1, 0, red);
    PutContainer(*stage, 0, 0, {nullptr});
    PutContainer(*stage, 1, 0, {kindA});

    const std::shared_ptr<Goal> goals[] = {
        std::make_shared<ColorBlockGoal>(nullptr, nullptr, 5),
        std::make_shared<CollectableGoal>(nullptr, nullptr, 5),
    };
    for (const std::shared_ptr<Goal>& goal : goals) {
        GoalEvaluationState state(5);
        const GoalEvaluationResult result = goal->Evaluate(Sequence(1, {stage}), state);
        EXPECT_EQ(result.ResultValue, 0);
        EXPECT_TRUE(result.Positions.empty());
    }
}

TEST_F(CountingGoalTest, ProgressStopsAt255AndEveryCountedItemIsStillReported)
{
    auto stage = NewStage(5, 2);
    for (int column = 0; column < 5; ++column) {
        PutBlock(*stage, column, 0, red);
        PutBlock(*stage, column, 1, red);
    }
    ColorBlockGoal goal(red, nullptr, 255);
    // Ten blocks on top of 250 make 260, which does not fit the eight-bit progress: it has to stop
    // at 255, where wrapping round would leave 4.
    GoalEvaluationState state(250, 255);
    const GoalEvaluationResult result = goal.Evaluate(Sequence(1, {stage}), state);
    EXPECT_EQ(result.InitialValue, 250);
    EXPECT_EQ(result.ResultValue, 255);
    EXPECT_EQ(state.GetCurrentValue(), 255);
    // Five blocks were enough to reach 255, yet the positions list all ten.
    EXPECT_EQ(result.Positions.size(), 10u);
}

} // namespace
} // namespace Tarnwick::Game
