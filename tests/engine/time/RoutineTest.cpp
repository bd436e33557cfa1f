/*
 * Checks how routines nest: one co_awaits another, resumes when that one finishes, receives its
 * exceptions and is stopped together with it. The runner knows only the outermost routine by
 * handle, while the log records the frame of each step at every level. Tokens are copied down the
 * chain, so a watch expires only when all frames that hold one are destroyed.
 */
#include "engine/time/Routine.h"

#include "engine/time/NextFrame.h"
#include "engine/time/RoutineTestFixture.h"
#include "engine/time/WaitFrames.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

using Log = std::vector<std::string>;

void Note(Log* log, const std::string& what)
{
    log->push_back(what + " " + std::to_string(CurrentFrame()));
}

// Waits `frames` frames (none for 0), then throws when `message` is not empty.
Routine Inner(std::string name, int frames, Log* log, std::string message = {}, RoutineToken = {})
{
    Note(log, name + " starts");
    co_await WaitFrames(frames);
    if (!message.empty()) {
        throw std::runtime_error(message);
    }
    Note(log, name + " ends");
}

Routine Middle(Log* log, RoutineToken token = {})
{
    Note(log, "middle starts");
    co_await NextFrame{};
    // Passing a copy of the token puts one in the inner frame too, so a leaked inner frame would
    // keep the watch alive.
    co_await Inner("inner", 2, log, {}, token);
    Note(log, "middle ends");
}

Routine Outer(Log* log, RoutineToken token = {})
{
    Note(log, "outer starts");
    co_await Middle(log, token);
    Note(log, "outer ends");
}

using RoutineTest = RoutineTestFixture;

TEST_F(RoutineTest, CreatingARoutineRunsNothing)
{
    RoutineToken token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    {
        // A routine is created suspended, before its first statement. Leaving the scope destroys a
        // frame that never ran, with the token in it.
        Routine routine = Outer(&log, std::move(token));
        EXPECT_FALSE(routine.IsDone());
    }
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Destroyed(watch));
}

TEST_F(RoutineTest, NestedRoutinesResumeTheirAwaiterInTheFrameTheyFinish)
{
    runner.Start(Outer(&log));
    EXPECT_EQ(log, (Log{"outer starts 0", "middle starts 0"}));

    // Middle's wait ends in frame 1, where inner starts; its two frames end in frame 3. Middle and
    // outer go on in that same frame instead of losing one per level.
    Frames(3);
    EXPECT_EQ(log, (Log{"outer starts 0", "middle starts 0", "inner starts 1", "inner ends 3", "middle ends 3",
                        "outer ends 3"}));
    EXPECT_EQ(runner.RunningCount(), 0u);
}

Routine AwaitsFinishedAndEmpty(Log* log)
{
    co_await Inner("at once", 0, log);
    Routine local = Inner("local", 0, log);
    // Awaiting a named routine leaves its frame with the local, so it can be awaited again.
    co_await local;
    co_await local; // finished already: goes straight on
    // A routine without a frame counts as finished, and awaiting it goes straight on.
    co_await Routine{};
    Note(log, "outer ends");
}

TEST_F(RoutineTest, AwaitingARoutineThatNeedsNoWaitDoesNotSuspend)
{
    runner.Start(AwaitsFinishedAndEmpty(&log));
    EXPECT_EQ(log, (Log{"at once starts 0", "at once ends 0", "local starts 0", "local ends 0", "outer ends 0"}));
}

Routine CatchesInner(Log* log)
{
    try {
        // The exception is rethrown at this co_await, so an ordinary try block in the awaiter
        // handles it.
        co_await Inner("inner", 1, log, "inner failed");
    } catch (const std::runtime_error& error) {
        Note(log, std::string("caught ") + error.what());
    }
    co_await NextFrame{};
    Note(log, "outer ends");
}

Routine LetsInnerThrow(Log* log, RoutineToken token)
{
    co_await Inner("inner", 1, log, "inner failed", token);
    Note(log, "never");
}

TEST_F(RoutineTest, ExceptionFromAnInnerRoutineReachesTheAwaiter)
{
    RoutineToken token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    runner.Start(CatchesInner(&log));
    const RoutineHandle uncaught = runner.Start(LetsInnerThrow(&log, std::move(token)));

    Frames(2);
    // Each of the two outer routines starts its own inner one, hence the doubled first line.
    EXPECT_EQ(log, (Log{"inner starts 0", "inner starts 0", "caught inner failed 1", "outer ends 2"}));
    ASSERT_EQ(failures.size(), 1u);
    // The failure carries the handle of the outer routine that was started, although the inner one
    // threw.
    EXPECT_EQ(failures[0].routine, uncaught);
    EXPECT_EQ(failures[0].message, "inner failed");
    EXPECT_TRUE(Destroyed(watch));
}

TEST_F(RoutineTest, StoppingTheOuterRoutineDestroysEveryInnerFrame)
{
    RoutineToken token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    const RoutineHandle handle = runner.Start(Outer(&log, std::move(token)));
    Frames(2); // the innermost routine now waits
    log.clear();

    // At this point outer, middle and inner are all suspended and each holds a token; stopping the
    // one handle must destroy the three.
    runner.Stop(handle);
    EXPECT_TRUE(Destroyed(watch));
    Frames(3);
    EXPECT_TRUE(log.empty());
}

Routine InnerStopsOuter(RoutineRunner* runner, const RoutineHandle* outer, Log* log)
{
    co_await NextFrame{};
    // The running inner routine stops the chain it belongs to, so neither frame can go before the
    // next wait is reached.
    runner->Stop(*outer);
    Note(log, "inner goes on to its next wait");
    co_await NextFrame{};
    Note(log, "never");
}

Routine OuterOfStopper(RoutineRunner* runner, const RoutineHandle* self, Log* log, RoutineToken)
{
    co_await InnerStopsOuter(runner, self, log);
    Note(log, "never");
}

TEST_F(RoutineTest, InnerRoutineStoppingItsOuterEndsBothAtTheNextWait)
{
    RoutineToken token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    RoutineHandle outer;
    outer = runner.Start(OuterOfStopper(&runner, &outer, &log, std::move(token)));

    Frames(3);
    EXPECT_EQ(log, (Log{"inner goes on to its next wait 1"}));
    EXPECT_TRUE(Destroyed(watch));
    EXPECT_FALSE(runner.IsRunning(outer));
}

TEST_F(RoutineTest, MovingARoutineMovesOwnershipOfItsFrame)
{
    RoutineToken first = std::make_shared<int>();
    RoutineToken second = std::make_shared<int>();
    std::weak_ptr<int> watchFirst = first;
    std::weak_ptr<int> watchSecond = second;

    Routine a = Outer(&log, std::move(first));
    Routine b = Outer(&log, std::move(second));
    // The move assignment first has to give up the frame b owned, which expires the second token.
    // The first token stays alive in the frame that b takes over.
    b = std::move(a);
    EXPECT_TRUE(Destroyed(watchSecond));
    EXPECT_FALSE(Destroyed(watchFirst));
    EXPECT_TRUE(a.IsDone()); // NOLINT(bugprone-use-after-move): a moved-from routine is empty

    runner.Start(std::move(b));
    EXPECT_EQ(log, (Log{"outer starts 0", "middle starts 0"}));
}

} // namespace
} // namespace Tarnwick::Engine
