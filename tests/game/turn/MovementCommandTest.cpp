/*
 * Exercises the two movement commands: one spends a move and raises the number left, the other
 * raises completion, lack of moves or nothing. Both act on the level the service currently holds,
 * so creating a match is enough to aim them at it. The outcome also depends on the frame, because
 * completion is tied to the frame in which it was first seen. The inherited events list records
 * what was raised.
 */
#include "engine/log/LogCapture.h"
#include "game/goals/BlockGoal.h"
#include "game/turn/TurnTestScene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Engine::LogCapture;
using Engine::LogLevel;

class MovementCommandTest : public Testing::TurnTestScene {
protected:
    // A level with one block goal of target 1, met or not.
    std::shared_ptr<Level> NewLevel(int moves, bool goalMet)
    {
        const std::shared_ptr<Level> level = service->CreateMatch(moves);
        level->AddGoal(std::make_shared<BlockGoal>(nullptr, 1));
        // Sets the goal's value directly, so no stage has to be evaluated. Nothing notes the
        // completion until the command runs.
        level->GetGoal(0).GoalState.SetCurrentValue(goalMet ? 1 : 0);
        return level;
    }
};

TEST_F(MovementCommandTest, UsingAMoveSpendsOneWithoutALowerBoundAndRaisesTheMovesLeft)
{
    constexpr std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::int32_t before;
        std::int32_t after;
    };
    // Spending goes on below zero, but the lowest value stays where it is and does not wrap around
    // to a large positive number.
    const Case cases[] = {{3, 2}, {1, 0}, {0, -1}, {-5, -6}, {lowest + 1, lowest}, {lowest, lowest}};
    for (const Case& c : cases) {
        events.clear();
        const std::shared_ptr<Level> level = service->CreateMatch(c.before);
        useMovement->Execute();
        EXPECT_EQ(level->GetMovements(), c.after) << c.before;
        EXPECT_EQ(events, std::vector<std::string>{"moves " + std::to_string(c.after)}) << c.before;
    }
}

TEST_F(MovementCommandTest, TheOutcomeOfAnUnfinishedLevelDependsOnTheMovesLeft)
{
    struct Case {
        int moves;
        std::vector<std::string> events;
    };
    // The last move may still be waiting to be played at 1, so only 0 and below count as out of
    // moves.
    const Case cases[] = {{2, {}}, {1, {}}, {0, {"no moves"}}, {-1, {"no moves"}}};
    for (const Case& c : cases) {
        events.clear();
        // The returned level is not needed here: the service keeps it as the current match, where
        // the command finds it.
        NewLevel(c.moves, false);
        processMovement->Execute();
        EXPECT_EQ(events, c.events) << c.moves;
    }
}

TEST_F(MovementCommandTest, LevelCompletedIsRaisedOnlyInTheFrameCompletionIsFirstSeen)
{
    struct Case {
        std::string name;
        int moves;
        // Frames run between the first and the second run of the command.
        int framesBetween;
        std::vector<std::string> events;
    };
    // With the goal met, completion wins over having no moves while the frame is the same. In a
    // later frame it is no longer raised and the moves decide: 0 gives "no moves", 2 gives
    // nothing.
    const Case cases[] = {
        {"twice in one frame", 3, 0, {"completed", "completed"}},
        {"twice in one frame, no moves left", 0, 0, {"completed", "completed"}},
        {"again a frame later, no moves left", 0, 1, {"completed", "no moves"}},
        {"again frames later, moves left", 2, 3, {"completed"}},
    };
    for (const Case& c : cases) {
        events.clear();
        const std::shared_ptr<Level> level = NewLevel(c.moves, true);
        processMovement->Execute();
        // The first run stores the current frame on the level, and the second run is judged
        // against it.
        EXPECT_EQ(level->GetCompleteFrame(), Frame()) << c.name;
        // With a count of 0 no frame passes, so both runs see the same frame number and both raise
        // "completed".
        app.RunFrames(c.framesBetween);
        processMovement->Execute();
        EXPECT_EQ(events, c.events) << c.name;
    }
}

TEST_F(MovementCommandTest, CompletionFirstSeenInALaterFrameIsRaisedThen)
{
    const std::shared_ptr<Level> level = NewLevel(0, false);
    processMovement->Execute();
    // The goal is met after the first run has already raised "no moves". Completion is dated from
    // the run that notices it, two frames on, so it is still raised with no moves left.
    level->GetGoal(0).GoalState.SetCurrentValue(1);
    app.RunFrames(2);
    processMovement->Execute();
    EXPECT_EQ(events, (std::vector<std::string>{"no moves", "completed"}));
}

TEST_F(MovementCommandTest, ATurnFromDropToOutcome)
{
    const Engine::Ref<ColorPrototypeSO> red = NewColor("red");
    const std::shared_ptr<Level> level = service->CreateMatch(2);
    level->AddGoal(std::make_shared<BlockGoal>(nullptr, 2));
    auto stage = NewStage(2, 1);
    PutBlock(*stage, 0, 0, red);
    PutBlock(*stage, 1, 0, red);

    // The first move leaves 1 of 2 with the goal unmet, so the outcome command stays silent.
    useMovement->Execute();
    processMovement->Execute();
    app.RunFrame();
    useMovement->Execute();
    // Evaluation must come before the outcome is checked. It takes the block goal from 0 to 2, so
    // the turn ends in "completed" though no moves are left; the other way round it would end in
    // "no moves".
    EvaluateStage(Frame(), stage);
    processMovement->Execute();
    EXPECT_EQ(events, (std::vector<std::string>{"moves 1", "moves 0", "evaluation of 1", "completed"}));
}

TEST_F(MovementCommandTest, WithoutALevelBothCommandsLogAnErrorNamingThemselvesAndDoNothing)
{
    struct Case {
        Framework::CommandSO<>* command;
        std::string name;
    };
    const Case cases[] = {
        {useMovement.Get(), "UseMovementCommandSO \"UseMovement\" (commands/UseMovement.json) ran with no level in play"},
        {processMovement.Get(),
         "ProcessesMovementCommandSO \"ProcessMovement\" (commands/ProcessMovement.json) ran with no level in play"},
    };
    for (const Case& c : cases) {
        // A capture for each case makes sure the single error belongs to the command under test.
        LogCapture capture;
        c.command->Execute();
        EXPECT_EQ(capture.CountOf(LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, c.name)) << c.name;
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(MovementCommandTest, WithoutAMatchServiceBothCommandsThrowNamingTheField)
{
    // Built in code without content, so neither command has its match service set. This is a
    // wiring mistake and throws, while a level not yet created is only logged.
    const auto use = Keep(std::make_shared<UseMovementCommandSO>());
    use->SetName("Unwired");
    const auto process = Keep(std::make_shared<ProcessesMovementCommandSO>());
    process->SetName("Unwired");
    EXPECT_THROW(use->Execute(), std::logic_error);
    EXPECT_THROW(process->Execute(), std::logic_error);
}

TEST_F(MovementCommandTest, CreatingAMatchReplacesTheLevelInPlay)
{
    EXPECT_EQ(service->GetCurrentMatch(), nullptr);
    const std::shared_ptr<Level> first = service->CreateMatch(4);
    EXPECT_EQ(service->GetCurrentMatch(), first);
    EXPECT_EQ(first->GoalsCount(), 0);
    const std::shared_ptr<Level> second = service->CreateMatch(7);
    EXPECT_NE(second, first);
    EXPECT_EQ(service->GetCurrentMatch(), second);
    EXPECT_EQ(second->GetMovements(), 7);
    // Only the second level pays for the move, going from 7 to 6. The first is still alive through
    // the local pointer and keeps its 4.
    useMovement->Execute();
    EXPECT_EQ(first->GetMovements(), 4);
    EXPECT_EQ(second->GetMovements(), 6);
}

} // namespace
} // namespace Tarnwick::Game
