/*
 * Plays small stages through the evaluation command and checks which goal results come out and in
 * what order. A test creates a level through the service, adds goals, puts blocks on a stage and
 * calls EvaluateStage, then reads the inherited events and evaluations lists, mostly as text built
 * by Describe. The level has to exist before the stage is evaluated, or the command only logs an
 * error. Goal values stay on the level between evaluations, so a later evaluation starts from what
 * an earlier one left.
 */
#include "engine/log/LogCapture.h"
#include "engine/util/ArrayPool.h"
#include "game/goals/BlockGoal.h"
#include "game/goals/CollectableGoal.h"
#include "game/goals/ColorBlockGoal.h"
#include "game/goals/MatchGoal.h"
#include "game/turn/TurnTestScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

class EvaluateMatchSequenceCommandTest : public Testing::TurnTestScene {
protected:
    // "<goal class> <initial>-><result> at <cells>" for each result of the evaluation, in order.
    static std::vector<std::string> Describe(const MatchEvaluation& evaluation)
    {
        std::vector<std::string> lines;
        for (int index = 0; index < evaluation.Count(); ++index) {
            const GoalEntryEvaluationResult result = evaluation[index];
            // A changed result reads like "blue 0->3 1,1 0,0 2,0". The word " unchanged" never
            // stands in an expected line, so a result that slipped in without a change fails the
            // comparison.
            std::string line = Name(*result.goal) + " " + std::to_string(result.goalEvaluation.InitialValue) + "->" +
                               std::to_string(result.goalEvaluation.ResultValue) + (result.changed ? "" : " unchanged");
            for (const std::string& cell : Cells(result.goalEvaluation)) {
                line += " " + cell;
            }
            lines.push_back(line);
        }
        return lines;
    }

    static std::string Name(const Goal& goal)
    {
        // The classes are told apart by dynamic_cast, and "blocks" is what remains when no cast
        // succeeds. A further goal class would also be named "blocks" until it gets a branch here.
        if (dynamic_cast<const MatchGoal*>(&goal) != nullptr) {
            return "matches";
        }
        if (const auto* color = dynamic_cast<const ColorBlockGoal*>(&goal)) {
            return color->GetColorTarget()->GetName();
        }
        if (const auto* collectable = dynamic_cast<const CollectableGoal*>(&goal)) {
            return collectable->GetCollectableTarget()->GetName();
        }
        return "blocks";
    }

    // These call helpers of the base fixture, which is allowed because base classes are
    // constructed before members.
    Engine::Ref<ColorPrototypeSO> red = NewColor("red");
    Engine::Ref<ColorPrototypeSO> blue = NewColor("blue");
    Engine::Ref<CollectableSO> kindA = NewKind("A");
    Engine::Ref<CollectableSO> kindB = NewKind("B");
};

TEST_F(EvaluateMatchSequenceCommandTest, ChangedGoalsAreReportedFromTheLastGoalToTheFirst)
{
    const std::shared_ptr<Level> level = service->CreateMatch(10);
    // The color goal takes index 0 and the match goal index 1, so the expected text, with
    // "matches" first, shows the reverse walk.
    level->AddGoal(std::make_shared<ColorBlockGoal>(blue, nullptr, 10));
    level->AddGoal(std::make_shared<MatchGoal>(nullptr, 2));
    auto stage = NewStage(3, 2);
    PutBlock(*stage, 0, 0, blue);
    PutBlock(*stage, 1, 1, blue);
    PutBlock(*stage, 2, 0, blue);

    EvaluateStage(Frame(), stage);
    ASSERT_EQ(events, (std::vector<std::string>{"evaluation of 2"}));
    // The cells follow the stage, not the order of the PutBlock calls: row 1 gives 1,1 first, then
    // row 0 gives 0,0 and 2,0.
    EXPECT_EQ(Describe(evaluations[0]), (std::vector<std::string>{"matches 0->1", "blue 0->3 1,1 0,0 2,0"}));
    // Evaluating also writes the new values into the level's goal states, so they must equal the
    // result values above.
    EXPECT_EQ(level->GetGoal(0).GoalState.GetCurrentValue(), 3);
    EXPECT_EQ(level->GetGoal(1).GoalState.GetCurrentValue(), 1);
}

TEST_F(EvaluateMatchSequenceCommandTest, GoalsThatDidNotChangeAreLeftOutAndTheWindowsCopiesFindTheirResults)
{
    const std::shared_ptr<Level> level = service->CreateMatch(10);
    // Of these five goals only red (index 0), kind B (index 3) and blocks (index 4) find something
    // on the stage. The results are therefore three, in the order 4, 3, 0.
    level->AddGoal(std::make_shared<ColorBlockGoal>(red, nullptr, 5));
    level->AddGoal(std::make_shared<ColorBlockGoal>(blue, nullptr, 5));
    level->AddGoal(std::make_shared<CollectableGoal>(kindA, nullptr, 3));
    level->AddGoal(std::make_shared<CollectableGoal>(kindB, nullptr, 3));
    level->AddGoal(std::make_shared<BlockGoal>(nullptr, 10));
    auto stage = NewStage(2, 2);
    PutBlock(*stage, 0, 1, red);
    PutBlock(*stage, 1, 0, red);
    // The container shares cell 1,0 with a red block. It adds one B there, while the block count
    // stays at two.
    PutContainer(*stage, 1, 0, {kindB});

    EvaluateStage(Frame(), stage);
    ASSERT_EQ(evaluations.size(), 1u);
    const MatchEvaluation& evaluation = evaluations[0];
    EXPECT_EQ(Describe(evaluation), (std::vector<std::string>{"blocks 0->2 0,1 1,0", "B 0->1 1,0", "red 0->2 0,1 1,0"}));

    // The window makes its own goals from the same goal sets, with targets of its own.
    struct Case {
        std::shared_ptr<Goal> windowGoal;
        bool found;
        std::string result;
    };
    // A lookup goes by class and key, not by target: the block goal asking for 99 still finds the
    // level's goal of 10. Blue and kind A miss because their goals did not change, and the match
    // goal misses because the level has none.
    const Case cases[] = {
        {std::make_shared<ColorBlockGoal>(red, nullptr, 5), true, "red 0->2 0,1 1,0"},
        {std::make_shared<ColorBlockGoal>(blue, nullptr, 5), false, ""},
        {std::make_shared<CollectableGoal>(kindA, nullptr, 3), false, ""},
        {std::make_shared<CollectableGoal>(kindB, nullptr, 3), true, "B 0->1 1,0"},
        {std::make_shared<BlockGoal>(nullptr, 99), true, "blocks 0->2 0,1 1,0"},
        {std::make_shared<MatchGoal>(nullptr, 1), false, ""},
    };
    for (const Case& c : cases) {
        // The output starts with leftover values, so a miss must visibly reset them and cannot
        // pass by leaving the struct untouched.
        GoalEntryEvaluationResult found;
        found.changed = true;
        found.goalEvaluation.ResultValue = 9;
        const bool answer = evaluation.TryGetGoalEvaluationResult(*c.windowGoal, found);
        const std::string name = Name(*c.windowGoal);
        EXPECT_EQ(answer, c.found) << name;
        if (c.found) {
            // Wrapping the single result in an evaluation lets Describe compare value and cells at
            // once.
            MatchEvaluation one(std::span<const GoalEntryEvaluationResult>(&found, 1), 1);
            EXPECT_EQ(Describe(one), std::vector<std::string>{c.result}) << name;
            // The result carries the level's goal, a different object from the one used to ask.
            EXPECT_NE(found.goal, c.windowGoal) << name;
        } else {
            EXPECT_EQ(found.goal, nullptr) << name;
            EXPECT_EQ(found.goalEvaluation.InitialValue, 0) << name;
            EXPECT_EQ(found.goalEvaluation.ResultValue, 0) << name;
            EXPECT_TRUE(found.goalEvaluation.Positions.empty()) << name;
            EXPECT_FALSE(found.changed) << name;
        }
    }
}

TEST_F(EvaluateMatchSequenceCommandTest, TwoGoalsOfOneClassAndKeyBothShowTheFirstResult)
{
    const std::shared_ptr<Level> level = service->CreateMatch(10);
    level->AddGoal(std::make_shared<BlockGoal>(nullptr, 10));
    level->AddGoal(std::make_shared<BlockGoal>(nullptr, 4));
    // Starting the first goal at 5 keeps the two results apart: it would reach 6, while the second
    // goes from 0 to 1. The value 1 below can only come from the second goal.
    level->GetGoal(0).GoalState.SetCurrentValue(5);
    auto stage = NewStage(1, 1);
    PutBlock(*stage, 0, 0, red);

    EvaluateStage(Frame(), stage);
    ASSERT_EQ(evaluations.size(), 1u);
    // Reverse goal order: the second goal's result comes first and answers for both.
    GoalEntryEvaluationResult found;
    ASSERT_TRUE(evaluations[0].TryGetGoalEvaluationResult(BlockGoal(nullptr, 10), found));
    EXPECT_EQ(found.goal, level->GetGoal(1).Goal);
    EXPECT_EQ(found.goalEvaluation.ResultValue, 1);
}

TEST_F(EvaluateMatchSequenceCommandTest, AnEvaluationIsRaisedEvenWhenNoGoalChanged)
{
    struct Case {
        std::string name;
        std::vector<std::shared_ptr<Goal>> goals;
    };
    // Each case leaves nothing to report for another reason: no goals, goals that a red block does
    // not match, and a goal with target 0, which is met before the evaluation starts.
    const Case cases[] = {
        {"no goals", {}},
        {"no goal counts the stage", {std::make_shared<ColorBlockGoal>(blue, nullptr, 3), std::make_shared<CollectableGoal>(kindA, nullptr, 1)}},
        {"every goal met", {std::make_shared<BlockGoal>(nullptr, 0)}},
    };
    auto stage = NewStage(1, 1);
    PutBlock(*stage, 0, 0, red);
    for (const Case& c : cases) {
        events.clear();
        evaluations.clear();
        // A new level for each case keeps the goals of the case before out of the count. The stage
        // can be shared because evaluating it again gives the same blocks.
        const std::shared_ptr<Level> level = service->CreateMatch(3);
        for (const std::shared_ptr<Goal>& goal : c.goals) {
            level->AddGoal(goal);
        }
        EvaluateStage(Frame(), stage);
        EXPECT_EQ(events, (std::vector<std::string>{"evaluation of 0"})) << c.name;
    }
}

TEST_F(EvaluateMatchSequenceCommandTest, StagesOfOneMatchCountItOnceAndAGoalMetStopsReporting)
{
    const std::shared_ptr<Level> level = service->CreateMatch(10);
    level->AddGoal(std::make_shared<MatchGoal>(nullptr, 5));
    level->AddGoal(std::make_shared<ColorBlockGoal>(red, nullptr, 2));
    // The frame number identifies the match. Holding it in a variable makes the three stages below
    // count as one match.
    const int match = Frame();
    for (int column = 0; column < 3; ++column) {
        auto stage = NewStage(3, 1);
        PutBlock(*stage, column, 0, red);
        EvaluateStage(match, stage);
    }
    // Running a frame changes what Frame() returns, so the next stage belongs to a new match and
    // the match goal may count again.
    app.RunFrame();
    auto next = NewStage(1, 1);
    PutBlock(*next, 0, 0, red);
    EvaluateStage(Frame(), next);

    ASSERT_EQ(evaluations.size(), 4u);
    // The first stage moves both goals. The second brings red from 1 to 2, its target, but the
    // match is already counted. The third finds red met and the match counted, so it is empty. The
    // new match then moves only the match goal, from 1 to 2.
    EXPECT_EQ(Describe(evaluations[0]), (std::vector<std::string>{"red 0->1 0,0", "matches 0->1"}));
    EXPECT_EQ(Describe(evaluations[1]), (std::vector<std::string>{"red 1->2 1,0"}));
    EXPECT_EQ(Describe(evaluations[2]), (std::vector<std::string>{}));
    EXPECT_EQ(Describe(evaluations[3]), (std::vector<std::string>{"matches 1->2"}));
}

TEST_F(EvaluateMatchSequenceCommandTest, TheResultsArrayComesFromTheSharedPoolAndIsBackBeforeTheEvaluationIsRaised)
{
    Engine::ArrayPool<GoalEntryEvaluationResult>& pool = Engine::ArrayPool<GoalEntryEvaluationResult>::Shared();
    const std::shared_ptr<Level> level = service->CreateMatch(10);
    for (int index = 0; index < 5; ++index) {
        level->AddGoal(std::make_shared<BlockGoal>(nullptr, 100));
    }
    auto stage = NewStage(1, 1);
    PutBlock(*stage, 0, 0, red);
    // This first evaluation fills the pool, so the count taken next is at least one and can serve
    // as the level to compare with.
    EvaluateStage(Frame(), stage);
    const std::size_t pooled = pool.CountPooled();
    EXPECT_GE(pooled, 1u);

    // Zero differs from the pooled count, so the comparison below also fails if the subscriber
    // never runs.
    std::size_t pooledWhileRaised = 0;
    const auto note = Engine::Delegate<void(MatchEvaluationEventData)>::FromCallable(
        [&pool, &pooledWhileRaised](MatchEvaluationEventData) { pooledWhileRaised = pool.CountPooled(); });
    const Engine::Ref<MatchEvaluationEventSO> channel = Load<MatchEvaluationEventSO>("events/Evaluation.json");
    channel->Subscribe(note);
    EvaluateStage(Frame(), stage);
    // The callable holds references to locals of this test, so it must be off the channel before
    // they go out of scope.
    channel->Unsubscribe(note);
    // An array still on loan during the raise would make this count one lower than before.
    EXPECT_EQ(pooledWhileRaised, pooled);
    EXPECT_EQ(pool.CountPooled(), pooled);
    ASSERT_EQ(evaluations.size(), 2u);
    // The evaluation still has its five results after the array went back, so it cannot depend on
    // holding that array.
    EXPECT_EQ(evaluations[1].Count(), 5);
}

TEST_F(EvaluateMatchSequenceCommandTest, WithoutALevelOrACollectionItLogsAnErrorAndDoesNothing)
{
    auto stage = NewStage(1, 1);
    PutBlock(*stage, 0, 0, red);
    {
        // Each block has its own capture, so the count of one error covers just the call inside
        // it. No level has been created at this point.
        LogCapture capture;
        EvaluateStage(Frame(), stage);
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "EvaluateMatchSequenceCommandSO \"Evaluate\" (commands/Evaluate.json) "
                                                      "ran with no level in play: MatchServiceSO"));
    }
    const std::shared_ptr<Level> level = service->CreateMatch(3);
    level->AddGoal(std::make_shared<MatchGoal>(nullptr, 3));
    {
        LogCapture capture;
        // A level exists now, so the only thing absent is the stage, and the error must be the one
        // about the collection.
        EvaluateStage(Frame(), nullptr);
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "carries no match collection"));
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(level->GetGoal(0).GoalState.GetCurrentValue(), 0);
}

TEST_F(EvaluateMatchSequenceCommandTest, WithoutAMatchServiceItThrowsNamingTheField)
{
    // The command is made in code and not loaded from content, so nothing has filled its
    // _matchRepository field.
    const auto command = Keep(std::make_shared<EvaluateMatchSequenceCommandSO>());
    command->SetName("Unwired");
    try {
        command->Execute(MatchEventData{Match(1, NewStage())});
        // Reached only when Execute returns normally. An exception of an unrelated type would pass
        // the catch and fail the test as well.
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(std::string(error.what()), "EvaluateMatchSequenceCommandSO \"Unwired\": _matchRepository is not set");
    }
}

} // namespace
} // namespace Tarnwick::Game
