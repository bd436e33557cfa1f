/*
 * Drives a RoutineRunner with small coroutines and checks in which frame each step runs, what
 * stopping a routine does and where its exceptions end up. A test starts routines on the fixture's
 * runner, moves clock and runner on together with Frame or Frames, then compares the log, an
 * out-parameter or the failure list with the expected frame numbers. A RoutineToken moved into a
 * coroutine parameter ends up in the coroutine's frame, so a watching weak_ptr that has expired
 * proves the frame was destroyed. Clock, runner, log and failures live as long as the test, so a
 * loop over cases has to reset whatever the next pass depends on.
 */
#include "engine/time/RoutineRunner.h"

#include "engine/time/NextFrame.h"
#include "engine/time/RoutineTestFixture.h"
#include "engine/time/Time.h"
#include "engine/time/WaitFrames.h"
#include "engine/time/WaitSeconds.h"
#include "engine/time/WaitSecondsRealtime.h"
#include "engine/time/WaitUntil.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

using Log = std::vector<std::string>;

// Frame counts start at 0, so -1 cannot be mistaken for a frame in which a routine resumed.
constexpr int kNever = -1;

// Records the frame in which the routine goes on after the wait.
template <typename Wait>
Routine ResumeAfter(Wait wait, int* resumedIn)
{
    // The wait is a by-value parameter and so lives in the coroutine frame while the routine is
    // suspended. A wait that is over already does not suspend, and the next line then runs inside
    // Start.
    co_await wait;
    *resumedIn = CurrentFrame();
}

// Logs "name frame" each time it runs, forever, one step per frame.
Routine EveryFrame(std::string name, Log* log, RoutineToken = {})
{
    // With no way out of the loop, the routine leaves the runner only when it is stopped or the
    // runner is destroyed. The unnamed token is never read; it only has to sit in the frame.
    for (;;) {
        // Logging comes before the wait, so Start itself already adds a line for the current
        // frame.
        log->push_back(name + " " + std::to_string(CurrentFrame()));
        co_await NextFrame{};
    }
}

using RoutineRunnerTest = RoutineTestFixture;

// One row of a wait table. The factory gets the address of the result because that variable exists
// only inside the loop over the cases.
struct WaitCase {
    const char* name;
    float timeScale;
    int startFrame;
    // Builds a fresh routine that writes the frame it resumed in through the pointer.
    std::function<Routine(int*)> start;
    // kNever when the wait must still be pending at the end of the case.
    int expectedFrame;
};

// The expected frames follow from the quarter-second step. WaitSeconds(1.0) at scale 1 takes four
// frames, so a start in frame 2 ends in frame 6; at scale 0.5 each frame adds only 0.125 scaled
// seconds, so it takes eight. WaitSecondsRealtime(0.5) ignores scale 2 and takes two frames, from
// 1 to 3.
TEST_F(RoutineRunnerTest, EachWaitResumesInTheFrameItEnds)
{
    // Every frame covers kFrameSeconds (a quarter second) of real time.
    const WaitCase cases[] = {
        {"WaitFrames 2 from frame f resumes in f + 2", 1.0f, 3, [](int* at) { return ResumeAfter(WaitFrames(2), at); },
         5},
        {"WaitFrames 1", 1.0f, 3, [](int* at) { return ResumeAfter(WaitFrames(1), at); }, 4},
        {"NextFrame", 1.0f, 3, [](int* at) { return ResumeAfter(NextFrame{}, at); }, 4},
        {"WaitFrames 0 does not wait", 1.0f, 3, [](int* at) { return ResumeAfter(WaitFrames(0), at); }, 3},
        {"WaitFrames negative does not wait", 1.0f, 3, [](int* at) { return ResumeAfter(WaitFrames(-4), at); }, 3},
        {"WaitSeconds at scale 1", 1.0f, 2, [](int* at) { return ResumeAfter(WaitSeconds(1.0), at); }, 6},
        {"WaitSeconds at scale 0.5", 0.5f, 0, [](int* at) { return ResumeAfter(WaitSeconds(1.0), at); }, 8},
        {"WaitSeconds at scale 0 never resumes", 0.0f, 0, [](int* at) { return ResumeAfter(WaitSeconds(0.25), at); },
         kNever},
        {"WaitSeconds 0 does not wait", 0.0f, 2, [](int* at) { return ResumeAfter(WaitSeconds(0.0), at); }, 2},
        {"WaitSeconds infinite never resumes", 1.0f, 0,
         [](int* at) { return ResumeAfter(WaitSeconds(std::numeric_limits<double>::infinity()), at); }, kNever},
        {"WaitSecondsRealtime at scale 0", 0.0f, 0,
         [](int* at) { return ResumeAfter(WaitSecondsRealtime(1.0), at); }, 4},
        {"WaitSecondsRealtime at scale 2", 2.0f, 1,
         [](int* at) { return ResumeAfter(WaitSecondsRealtime(0.5), at); }, 3},
        {"WaitUntil resumes in the first frame the predicate holds", 1.0f, 2,
         [](int* at) { return ResumeAfter(WaitUntil([] { return CurrentFrame() >= 6; }), at); }, 6},
        {"WaitUntil already true does not wait", 1.0f, 2,
         [](int* at) { return ResumeAfter(WaitUntil([] { return true; }), at); }, 2},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset also puts the time scale back to 1, so it has to come before SetTimeScale.
        time.Reset();
        time.SetTimeScale(c.timeScale);
        Frames(c.startFrame);
        // The routine keeps a pointer to this local. StopAll at the end of the pass destroys a
        // routine that is still waiting before the variable goes out of scope.
        int resumedIn = kNever;
        runner.Start(c.start(&resumedIn));
        // The longest wait that ends takes 8 frames, so a result still unset after 20 counts as
        // never.
        Frames(20);
        EXPECT_EQ(resumedIn, c.expectedFrame);
        // A routine whose wait never ends stays with the runner and is counted; one that ran to
        // its end is not.
        EXPECT_EQ(runner.RunningCount(), c.expectedFrame == kNever ? 1u : 0u);
        runner.StopAll();
    }
    // An infinite wait is legal and reports nothing, unlike a wait of NaN seconds.
    EXPECT_TRUE(failures.empty());
}

// The frame loop advances the clock, runs the components (which may start routines), then ticks.
// A routine started there must not count this frame's Tick as its next frame.
TEST_F(RoutineRunnerTest, RoutineStartedAfterAdvanceBeforeTickWaitsFromThatFrame)
{
    const WaitCase cases[] = {
        {"NextFrame", 1.0f, 0, [](int* at) { return ResumeAfter(NextFrame{}, at); }, 2},
        {"WaitSeconds of one frame", 1.0f, 0, [](int* at) { return ResumeAfter(WaitSeconds(kFrameSeconds), at); }, 2},
        {"WaitSecondsRealtime of one frame", 1.0f, 0,
         [](int* at) { return ResumeAfter(WaitSecondsRealtime(kFrameSeconds), at); }, 2},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.name);
        time.Reset();
        int resumedIn = kNever;
        // Frame() would advance and tick in one go; the two halves are called separately to get a
        // start in between.
        time.Advance(kFrameSeconds);
        runner.Start(c.start(&resumedIn));
        // This Tick belongs to the frame the routine started in and must leave it waiting.
        runner.Tick();
        EXPECT_EQ(resumedIn, kNever);
        Frame();
        EXPECT_EQ(resumedIn, c.expectedFrame);
    }
}

// The scaled wait collects 0.5 s in frames 1 and 2, nothing in frames 3 to 6 and the other 0.5 s
// in frames 7 and 8. The realtime wait reaches its full second in frame 4, in the middle of the
// pause.
TEST_F(RoutineRunnerTest, PausingTheTimeScaleHoldsScaledWaitsOnly)
{
    int scaledIn = kNever;
    int realtimeIn = kNever;
    runner.Start(ResumeAfter(WaitSeconds(1.0), &scaledIn));
    runner.Start(ResumeAfter(WaitSecondsRealtime(1.0), &realtimeIn));

    Frames(2); // half a second of both clocks
    time.SetTimeScale(0.0f);
    Frames(4); // paused: only real time moves on
    EXPECT_EQ(realtimeIn, 4);
    EXPECT_EQ(scaledIn, kNever);

    time.SetTimeScale(1.0f);
    Frames(2);
    EXPECT_EQ(scaledIn, 8);
}

// The predicate is called once by the await and then once per Tick, so its fourth call, the first
// to return true, falls in frame 3.
TEST_F(RoutineRunnerTest, WaitUntilPollsOncePerTickUntilItHolds)
{
    int calls = 0;
    int resumedIn = kNever;
    runner.Start(ResumeAfter(WaitUntil([&calls] { return ++calls == 4; }), &resumedIn));
    EXPECT_EQ(calls, 1); // checked when awaited

    Frames(2);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(resumedIn, kNever);

    // Only the first of these five Ticks may poll. Further calls after the wait has ended would
    // push the count past 4.
    Frames(5);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(resumedIn, 3);
}

TEST_F(RoutineRunnerTest, TickResumesEachRoutineOnceInStartOrder)
{
    runner.Start(EveryFrame("a", &log));
    runner.Start(EveryFrame("b", &log));
    runner.Start(EveryFrame("c", &log));
    // Start runs a routine up to its first wait before it returns, so frame 0 is logged without a
    // Tick.
    EXPECT_EQ(log, (Log{"a 0", "b 0", "c 0"}));

    log.clear();
    Frames(2);
    EXPECT_EQ(log, (Log{"a 1", "b 1", "c 1", "a 2", "b 2", "c 2"}));
}

Routine Child(Log* log)
{
    log->push_back("child starts " + std::to_string(CurrentFrame()));
    // False when awaited, true at every later check: a Tick that polled the child right after its
    // start would resume it in the frame it started.
    int checks = 0;
    // The counter is a local of the coroutine, kept in its frame, so the captured reference stays
    // valid while the routine is suspended.
    co_await WaitUntil([&checks] { return ++checks > 1; });
    log->push_back("child resumes " + std::to_string(CurrentFrame()));
}

// Runs a step in frame 1 and starts a child from there.
Routine StartsChildInTick(RoutineRunner* runner, Log* log)
{
    co_await NextFrame{};
    log->push_back("parent " + std::to_string(CurrentFrame()));
    // The child runs to its first wait before Start returns, which puts its line between the two
    // lines of the parent. The runner has to accept a new routine while it is going through the
    // ones it has.
    runner->Start(Child(log));
    log->push_back("parent goes on " + std::to_string(CurrentFrame()));
}

TEST_F(RoutineRunnerTest, RoutineStartedDuringTickRunsAtOnceAndResumesNextTick)
{
    runner.Start(StartsChildInTick(&runner, &log));
    Frame();
    EXPECT_EQ(log, (Log{"parent 1", "child starts 1", "parent goes on 1"}));

    // The child's second check happens in frame 2 and holds. The parent already finished in frame
    // 1, so nothing is left running.
    Frame();
    EXPECT_EQ(log.back(), "child resumes 2");
    EXPECT_EQ(runner.RunningCount(), 0u);
}

// Calls Tick while an outer Tick is resuming this very routine. A nested Tick that did any work
// could resume other routines twice in one frame.
Routine TicksItsRunner(RoutineRunner* runner, Log* log)
{
    for (;;) {
        co_await NextFrame{};
        runner->Tick();
        log->push_back("ticker " + std::to_string(CurrentFrame()));
    }
}

TEST_F(RoutineRunnerTest, TickFromInsideARoutineDoesNothing)
{
    runner.Start(TicksItsRunner(&runner, &log));
    runner.Start(EveryFrame("other", &log));
    // Drops the "other 0" line logged by Start, so that only the ticked frames are compared.
    log.clear();

    Frames(2);
    // One "other" line per frame shows that the nested call resumed nothing.
    EXPECT_EQ(log, (Log{"ticker 1", "other 1", "ticker 2", "other 2"}));
}

TEST_F(RoutineRunnerTest, StopDestroysTheFrameAndTheRoutineNeverRunsAgain)
{
    RoutineToken token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    // Moving the token leaves the coroutine frame as its only owner, so the watch expires exactly
    // when that frame goes.
    const RoutineHandle stopped = runner.Start(EveryFrame("stopped", &log, std::move(token)));
    const RoutineHandle kept = runner.Start(EveryFrame("kept", &log));
    Frame();

    // Outside a Tick the frame is destroyed before Stop returns; the checks that follow need no
    // further Frame.
    runner.Stop(stopped);
    EXPECT_TRUE(Destroyed(watch));
    EXPECT_FALSE(runner.IsRunning(stopped));
    EXPECT_TRUE(runner.IsRunning(kept));

    log.clear();
    Frame();
    EXPECT_EQ(log, (Log{"kept 2"}));

    // A stale handle and the empty handle are ignored.
    runner.Stop(stopped);
    runner.Stop(RoutineHandle{});
    EXPECT_EQ(runner.RunningCount(), 1u);
}

// Takes the handle by address because the routine begins to run before Start has returned it. The
// pointer is read one frame later, when the test has stored the handle.
Routine StopsItself(RoutineRunner* runner, const RoutineHandle* self, Log* log, RoutineToken)
{
    co_await NextFrame{};
    // The frame cannot be destroyed while its own code is running. Stop only marks the end here:
    // the next line still runs, and the routine ends at the following co_await.
    runner->Stop(*self);
    log->push_back("goes on to its next wait");
    co_await NextFrame{};
    log->push_back("never");
}

TEST_F(RoutineRunnerTest, RoutineStoppingItselfEndsAtItsNextWait)
{
    RoutineToken token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    RoutineHandle self;
    // The handle is declared first and assigned here because its address is an argument of the
    // same call.
    self = runner.Start(StopsItself(&runner, &self, &log, std::move(token)));
    EXPECT_TRUE(runner.IsRunning(self));

    // The stop happens in frame 1. Frames 2 and 3 would bring out the "never" line if the routine
    // were resumed again.
    Frames(3);
    EXPECT_EQ(log, (Log{"goes on to its next wait"}));
    EXPECT_TRUE(Destroyed(watch));
    EXPECT_FALSE(runner.IsRunning(self));
}

// Logs again a frame after the stop, to show that stopping another routine does not disturb the
// one that asked for it.
Routine StopsAnother(RoutineRunner* runner, const RoutineHandle* other, Log* log)
{
    co_await NextFrame{};
    runner->Stop(*other);
    log->push_back("stopper " + std::to_string(CurrentFrame()));
    co_await NextFrame{};
    log->push_back("stopper " + std::to_string(CurrentFrame()));
}

// Routines take their turns in start order, so the order of the two Start calls decides whether
// the victim has run when it is stopped. Started first, it logs "victim 1" before the stopper;
// started second, it is gone before its turn and logs nothing in frame 1.
TEST_F(RoutineRunnerTest, StoppingAnotherRoutineDuringTickIsSafeWhateverItsTurn)
{
    struct Case {
        const char* name;
        bool victimFirst;
        Log frame1;
    };
    const Case cases[] = {
        {"victim already resumed in this Tick", true, {"victim 1", "stopper 1"}},
        {"victim not yet resumed in this Tick", false, {"stopper 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        time.Reset();
        RoutineToken token = std::make_shared<int>();
        std::weak_ptr<int> watch = token;
        RoutineHandle victim;
        if (c.victimFirst) {
            victim = runner.Start(EveryFrame("victim", &log, std::move(token)));
        }
        // The victim's handle goes in by address, since in the second case it is assigned only
        // after this call.
        runner.Start(StopsAnother(&runner, &victim, &log));
        if (!c.victimFirst) {
            victim = runner.Start(EveryFrame("victim", &log, std::move(token)));
        }
        log.clear();

        Frame();
        EXPECT_EQ(log, c.frame1);
        // Checked after the whole Tick, not right after the Stop call inside the routine.
        EXPECT_TRUE(Destroyed(watch));
        EXPECT_FALSE(runner.IsRunning(victim));
        Frame();
        EXPECT_EQ(log.back(), "stopper 2");
        // The stopper runs off its end in frame 2, which also leaves the runner empty for the next
        // case.
        EXPECT_EQ(runner.RunningCount(), 0u);
        log.clear();
    }
}

Routine StopsAll(RoutineRunner* runner, Log* log)
{
    co_await NextFrame{};
    runner->StopAll();
    log->push_back("stopped all");
    co_await NextFrame{};
    log->push_back("never");
}

// In the inside pass the stopping routine is started between the other two, so StopAll meets one
// routine that has had its turn in this Tick and one that has not.
TEST_F(RoutineRunnerTest, StopAllEndsEveryRoutineFromOutsideOrInside)
{
    for (bool fromInside : {false, true}) {
        SCOPED_TRACE(fromInside ? "from inside a routine" : "from outside");
        log.clear();
        RoutineToken first = std::make_shared<int>();
        RoutineToken second = std::make_shared<int>();
        std::weak_ptr<int> watchFirst = first;
        std::weak_ptr<int> watchSecond = second;
        runner.Start(EveryFrame("first", &log, std::move(first)));
        if (fromInside) {
            runner.Start(StopsAll(&runner, &log));
        }
        runner.Start(EveryFrame("second", &log, std::move(second)));
        if (fromInside) {
            // Inside a Tick the stopping routine is itself still running; by the end of the Tick
            // all three frames must be gone.
            Frame();
        } else {
            runner.StopAll();
        }
        EXPECT_TRUE(Destroyed(watchFirst));
        EXPECT_TRUE(Destroyed(watchSecond));
        EXPECT_EQ(runner.RunningCount(), 0u);
        log.clear();
        // Two more frames with an empty log show that nothing resumes, including the stopping
        // routine with its "never" line.
        Frames(2);
        EXPECT_TRUE(log.empty());
    }
}

Routine FinishesAtOnce(int* runs, RoutineToken)
{
    ++*runs;
    // There is no wait in the body, so co_return is what makes this function a coroutine.
    co_return;
}

// A valid handle says only that a routine was started. Whether it is still there is a separate
// question for IsRunning, and here the answer is no as soon as Start returns.
TEST_F(RoutineRunnerTest, RoutineThatFinishesAtOnceRunsOnceAndIsGone)
{
    RoutineToken token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    int runs = 0;
    const RoutineHandle handle = runner.Start(FinishesAtOnce(&runs, std::move(token)));

    EXPECT_TRUE(handle.IsValid());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_TRUE(Destroyed(watch));
    Frame();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(failures.empty());
}

// A default-constructed Routine has no coroutine behind it, so Start hands back an invalid handle
// and adds nothing.
TEST_F(RoutineRunnerTest, EmptyRoutineIsNotStarted)
{
    EXPECT_FALSE(runner.Start(Routine{}).IsValid());
    EXPECT_EQ(runner.RunningCount(), 0u);
}

TEST_F(RoutineRunnerTest, RunnerDestroysTheFramesItStillOwns)
{
    RoutineToken token = std::make_shared<int>();
    std::weak_ptr<int> watch = token;
    {
        RoutineRunner scoped(time);
        // The routine never finishes by itself, so only the runner's destructor can release the
        // token.
        scoped.Start(EveryFrame("owned", &log, std::move(token)));
        EXPECT_FALSE(Destroyed(watch));
    }
    EXPECT_TRUE(Destroyed(watch));
}

// Has no what(), so the runner must report it with a fixed text.
struct NotAStandardException {};

// With 0 frames the wait does not suspend and the exception is thrown while Start is still
// running. The message is taken by value because it is used after the suspension.
Routine ThrowsAfter(int frames, std::string message, RoutineToken = {})
{
    co_await WaitFrames(frames);
    throw std::runtime_error(message);
}

Routine ThrowsSomethingElse(RoutineToken)
{
    co_await NextFrame{};
    throw NotAStandardException{};
}

// The first wait moves the failure to frame 1. The NaN is then refused inside the routine and
// counts as that routine's failure.
Routine WaitsNaNSeconds(RoutineToken)
{
    co_await NextFrame{};
    co_await WaitSeconds(std::numeric_limits<double>::quiet_NaN());
}

struct FailureCase {
    const char* name;
    std::function<Routine(RoutineToken)> start;
    int failsInFrame; // 0: inside Start
    const char* message;
};

// Each case runs the failing routine beside a healthy neighbour. With failsInFrame 3, the list
// must be empty before each of three frames and hold one entry after the third; with 0 the loop is
// skipped, as Start has already reported the failure.
TEST_F(RoutineRunnerTest, ExceptionEndsOnlyItsRoutineAndIsReported)
{
    const FailureCase cases[] = {
        {"thrown inside Start", [](RoutineToken t) { return ThrowsAfter(0, "at start", t); }, 0, "at start"},
        {"thrown after a wait", [](RoutineToken t) { return ThrowsAfter(3, "later", t); }, 3, "later"},
        {"not a std::exception", [](RoutineToken t) { return ThrowsSomethingElse(t); }, 1,
         "an exception that is not a std::exception"},
        {"a wait of NaN seconds", [](RoutineToken t) { return WaitsNaNSeconds(t); }, 1,
         "WaitSeconds needs a number of seconds, got NaN"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        time.Reset();
        failures.clear();
        log.clear();
        RoutineToken token = std::make_shared<int>();
        std::weak_ptr<int> watch = token;
        const RoutineHandle neighbour = runner.Start(EveryFrame("neighbour", &log));
        const RoutineHandle failing = runner.Start(c.start(std::move(token)));

        for (int frame = 1; frame <= c.failsInFrame; ++frame) {
            EXPECT_TRUE(failures.empty());
            Frame();
        }
        // An ASSERT, because the following lines index the first entry.
        ASSERT_EQ(failures.size(), 1u);
        // This must hold even when the report came before Start had returned the handle.
        EXPECT_EQ(failures[0].routine, failing);
        EXPECT_EQ(failures[0].message, c.message);
        EXPECT_TRUE(failures[0].error);
        EXPECT_TRUE(Destroyed(watch));
        EXPECT_FALSE(runner.IsRunning(failing));

        Frame(); // reported once, and the neighbour carries on
        EXPECT_EQ(failures.size(), 1u);
        EXPECT_TRUE(runner.IsRunning(neighbour));
        EXPECT_EQ(log.back(), "neighbour " + std::to_string(c.failsInFrame + 1));
        runner.StopAll();
    }
}

// The predicate returns false in frame 1, so the wait suspends, and throws when it is polled in
// frame 2. The error comes out of the co_await, where the routine can catch it like one of its
// own.
Routine PredicateThrows(Log* log, bool catchIt)
{
    co_await NextFrame{};
    auto throwsOnPoll = [] {
        if (CurrentFrame() > 1) {
            throw std::runtime_error("predicate failed");
        }
        return false;
    };
    if (!catchIt) {
        // The exception leaves the routine from here, so the guarded wait below is reached only
        // when catchIt is set.
        co_await WaitUntil(throwsOnPoll);
    }
    try {
        co_await WaitUntil(throwsOnPoll);
    } catch (const std::runtime_error& error) {
        log->push_back(std::string("caught ") + error.what());
    }
}

TEST_F(RoutineRunnerTest, PredicateThatThrowsFailsItsWaitInsideTheRoutine)
{
    const RoutineHandle uncaught = runner.Start(PredicateThrows(&log, false));
    const RoutineHandle caught = runner.Start(PredicateThrows(&log, true));
    Frames(2);

    // Both predicates throw, but only the routine that lets the exception escape counts as failed.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].routine, uncaught);
    EXPECT_EQ(failures[0].message, "predicate failed");
    EXPECT_EQ(log, (Log{"caught predicate failed"}));
    EXPECT_FALSE(runner.IsRunning(caught));
}

TEST_F(RoutineRunnerTest, FailureHandlerThatThrowsDoesNotStopTheTick)
{
    // Replaces the fixture's collecting handler for this test.
    runner.SetFailureHandler([](const RoutineRunner::Failure&) { throw std::logic_error("handler failed"); });
    runner.Start(ThrowsAfter(1, "routine failed"));
    runner.Start(EveryFrame("after", &log));
    log.clear();

    EXPECT_NO_THROW(Frame());
    // The handler throws in frame 1, during the first routine's turn, and the second routine still
    // gets its turn in the same Tick.
    EXPECT_EQ(log, (Log{"after 1"}));
    EXPECT_EQ(runner.RunningCount(), 1u);
}

} // namespace
} // namespace Tarnwick::Engine
