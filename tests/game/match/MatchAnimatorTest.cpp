/*
 * Checks what a MatchAnimator does with a match over time: which line each stage sweeps, when it
 * runs, what it explodes and collects, and when the end is announced. Tests build a match from
 * rows of letters, call Animate, and move the fixture's clock on with RunFor. The fixture keeps
 * two records, timed moments and an ordered log, which are then compared with the expected lists.
 * Tests that loop over cases clear the records they read before each case, since these are shared
 * by the whole test.
 */
#include "game/match/AnimatorTestScene.h"

#include "engine/log/LogCapture.h"
#include "engine/log/LogLevel.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Tarnwick::Game {
namespace {

using Testing::AnimatorTestScene;
using Rows = std::vector<std::string>;

class MatchAnimatorTest : public AnimatorTestScene {};

// Stage k, counted from 0, waits k steps after the one before it, and the closing wait is one
// closing pause for each stage. Five columns at 0.1 s run at 0, 0.1, 0.3, 0.6 and 1.0, then end at
// 1.0 + 5 * 0.2 = 2.0.
TEST_F(MatchAnimatorTest, StagesRunAtGrowingPausesAndTheEndFollowsAClosingPausePerStage)
{
    struct Case {
        const char* name;
        TerminalConnection connection;
        Rows rows;
        float delayBetweenBlocks;
        float delayBeforeComplete;
        // Both this and completedAt are seconds since the call to Animate, which is why the clock
        // goes back to 0 for each case.
        std::vector<double> stageTimes;
        double completedAt;
    };
    const Case cases[] = {
        {"five columns", TerminalConnection::LeftToRight, {"BBBBB"}, 0.1f, 0.2f, {0.0, 0.1, 0.3, 0.6, 1.0}, 2.0},
        {"four rows", TerminalConnection::TopToBottom, {"B", "B", "B", "B"}, 0.1f, 0.2f, {0.0, 0.1, 0.3, 0.6}, 1.4},
        {"default delays, columns", TerminalConnection::LeftToRight, {"BBB"}, 0.0f, 1.0f, {0.0, 0.0, 0.0}, 3.0},
        {"default delays, rows", TerminalConnection::TopToBottom, {"BBB", "BBB"}, 0.0f, 1.0f, {0.0, 0.0}, 2.0},
        {"no pauses at all", TerminalConnection::LeftToRight, {"BB"}, 0.0f, 0.0f, {0.0, 0.0}, 0.0},
    };
    for (const Case& test : cases) {
        moments.clear();
        now = 0.0;
        MatchAnimator& animator = NewAnimator(test.delayBetweenBlocks, test.delayBeforeComplete);
        animator.Animate(MakeMatch(7, test.connection, test.rows));
        // The extra half second lets a late or repeated event show up as a mismatch in this case
        // instead of going unseen.
        RunFor(test.completedAt + 0.5);
        ExpectSeenAt(TimesOf("stage 7"), test.stageTimes, test.name);
        ExpectSeenAt(TimesOf("completed"), {test.completedAt}, test.name);
    }
}

TEST_F(MatchAnimatorTest, TheDefaultDelaysPlayEveryStageAtOnceAndEndOneSecondPerStageLater)
{
    MatchAnimator& animator = NewRecordedAnimator();
    EXPECT_EQ(animator.DelayBetweenBlocks(), 0.0f);
    EXPECT_EQ(animator.DelayBeforeComplete(), 1.0f);
    animator.Animate(MakeMatch(3, TerminalConnection::LeftToRight, {"BBBB"}));
    RunFor(5.0);
    ExpectSeenAt(TimesOf("stage 3"), {0.0, 0.0, 0.0, 0.0}, "defaults");
    // With no step the four stages all run at 0, and four closing pauses of 1 s remain.
    ExpectSeenAt(TimesOf("completed"), {4.0}, "defaults");
}

TEST_F(MatchAnimatorTest, TheDelayPropertyIsTheFieldTheSweepReads)
{
    MatchAnimator& animator = NewAnimator(0.0f, 0.0f);
    // The step is changed after the animator is set up and before Animate. With 0.5 s the third
    // stage comes at 0.5 + 1.0 = 1.5.
    animator.SetDelayBetweenBlocks(0.5f);
    EXPECT_EQ(animator.DelayBetweenBlocks(), 0.5f);
    animator.Animate(MakeMatch(1, TerminalConnection::LeftToRight, {"BBB"}));
    RunFor(2.0);
    ExpectSeenAt(TimesOf("stage 1"), {0.0, 0.5, 1.5}, "property");
}

// In the rows, the first string is the top row, and an item is named by column and then row. 'B'
// is a block, 'c' a container and 'C' both in one cell. In {"C.B", "Bc."} the 'C' is therefore b01
// with c01, while the lone c10 is never collected because no block of the match lies in its cell.
// A line without blocks still gets its stage, logged as "stage 5: |".
TEST_F(MatchAnimatorTest, EachStageExplodesItsLineAndCollectsOnlyContainersUnderBlocksOfTheMatch)
{
    struct Case {
        const char* name;
        TerminalConnection connection;
        Rows rows;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"columns from the left, each from row 0 up; a block explodes before its container is collected",
         TerminalConnection::LeftToRight,
         {"C.B", "Bc."},
         {"explode b00", "explode b01", "collect c01", "stage 5: b00 b01 | c01", "stage 5: |", "explode b21",
          "stage 5: b21 |", "completed"}},
        {"rows from the top, each from column 0 on",
         TerminalConnection::TopToBottom,
         {"BB", "..", "CB", ".c"},
         {"explode b03", "explode b13", "stage 5: b03 b13 |", "stage 5: |", "explode b01", "collect c01",
          "explode b11", "stage 5: b01 b11 | c01", "stage 5: |", "completed"}},
        {"the sweep starts at column 0 whatever the board holds there",
         TerminalConnection::LeftToRight,
         {"..B"},
         {"stage 5: |", "stage 5: |", "explode b20", "stage 5: b20 |", "completed"}},
    };
    for (const Case& test : cases) {
        log.clear();
        MatchAnimator& animator = NewAnimator(0.1f, 0.2f);
        animator.Animate(MakeMatch(5, test.connection, test.rows));
        // Long enough for the longest case: four rows end at 0.6 + 4 * 0.2 = 1.4 s.
        RunFor(3.0);
        EXPECT_EQ(log, test.log) << test.name;
    }
}

TEST_F(MatchAnimatorTest, AStageMatchHasTheMatchsIdOriginAndSizeAndOnlyItsOwnItems)
{
    MatchAnimator& animator = NewAnimator(0.0f, 0.0f);
    const Engine::Ref<ITerminal> origin = Testing::Animation::TestTerminal::Make(TerminalConnection::LeftToRight);
    const Match match = MakeMatch(42, origin, {".B.", ".C."});
    // Puts the origin into the match's own terminal layer, so that the check below can tell that a
    // stage does not carry terminals over.
    match.GetCollection()->GetTerminalLayer().SetContent(origin, 0, 0);
    animator.Animate(match);
    // Both delays are 0, so all three column stages have run by now.
    RunFor(0.1);

    ASSERT_EQ(stages.size(), 3u);
    for (std::size_t column = 0; column < stages.size(); ++column) {
        const Match& stage = stages[column];
        ASSERT_NE(stage.GetCollection(), nullptr);
        const MatchCollection& collection = *stage.GetCollection();
        // Each stage has a collection of its own, of the same size as the match's, so a listener
        // can read positions in it without converting them.
        EXPECT_NE(stage.GetCollection(), match.GetCollection()) << column;
        EXPECT_EQ(stage.GetId(), 42) << column;
        EXPECT_EQ(collection.GetOriginTerminal(), origin) << column;
        EXPECT_EQ(collection.GetBlockLayer().Columns(), 3) << column;
        EXPECT_EQ(collection.GetBlockLayer().Rows(), 2) << column;
        EXPECT_FALSE(collection.GetTerminalLayer().GetContent(0, 0).HasContent()) << column;
        // Only the middle column holds items: "B" in the top row is b11, and "C" in the bottom row
        // is b10 with c10. The outer columns give empty stages.
        EXPECT_EQ(Items(collection), column == 1 ? "b10 b11 | c10" : "|") << column;
    }
    // The animated match itself is left as it was.
    EXPECT_EQ(Items(*match.GetCollection()), "b10 b11 | c10");
}

TEST_F(MatchAnimatorTest, TwoMatchesAnimatedAtOnceRunSideBySide)
{
    MatchAnimator& animator = NewAnimator(0.1f, 0.2f);
    animator.Animate(MakeMatch(1, TerminalConnection::LeftToRight, {"BBB"}));
    // The offset of 0.05 s keeps the events of the two matches at different times, so their order
    // is definite.
    RunFor(0.05);
    animator.Animate(MakeMatch(2, TerminalConnection::TopToBottom, {"B", "B"}));
    RunFor(1.5);

    std::vector<std::string> order;
    for (const Moment& moment : moments) {
        order.push_back(moment.what);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"stage 1", "stage 2", "stage 1", "stage 2", "stage 1", "completed",
                                               "completed"}));
    ExpectSeenAt(TimesOf("stage 1"), {0.0, 0.1, 0.3}, "first match");
    ExpectSeenAt(TimesOf("stage 2"), {0.05, 0.15}, "second match");
    // The second match ends first: its last stage is at 0.15 and two closing pauses of 0.2 s lead
    // to 0.55. The first ends at 0.3 + 3 * 0.2 = 0.9.
    ExpectSeenAt(TimesOf("completed"), {0.55, 0.9}, "both ends");
}

// Bad input must not leave the game waiting: each case expects an error in the log and still
// exactly one completion. A bad delay is replaced by 0 while the other delay keeps its value, so a
// negative step with a closing pause of 0.2 s ends at 3 * 0.2 = 0.6.
TEST_F(MatchAnimatorTest, FaultyInputIsReportedAndTheAnimationStillEnds)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float delayBetweenBlocks;
        float delayBeforeComplete;
        bool withCollection;
        bool withOrigin;
        // Part of the expected message. For the step that is not a number it stops before the
        // value, whose printed form can differ between platforms.
        const char* error;
        std::vector<double> stageTimes;
        double completedAt;
    };
    const Case cases[] = {
        {"a negative step counts as 0", -0.5f, 0.2f, true, true, "_delayBetweenBlocks is -0.5", {0.0, 0.0, 0.0}, 0.6},
        {"a step that is not a number counts as 0",
         nan,
         0.2f,
         true,
         true,
         "_delayBetweenBlocks is",
         {0.0, 0.0, 0.0},
         0.6},
        {"an endless closing pause counts as 0",
         0.1f,
         std::numeric_limits<float>::infinity(),
         true,
         true,
         "_delayBeforeComplete is inf",
         {0.0, 0.1, 0.3},
         0.3},
        {"a match without a collection plays no stage", 0.1f, 0.2f, false, true, "without a collection", {}, 0.0},
        {"a match without an origin terminal is swept row by row",
         0.1f,
         0.2f,
         true,
         false,
         "origin terminal is none",
         {0.0, 0.1},
         0.5},
    };
    for (const Case& test : cases) {
        moments.clear();
        log.clear();
        now = 0.0;
        // A fresh capture for each case keeps an error of an earlier case from satisfying the
        // checks of this one.
        Engine::LogCapture capture;
        MatchAnimator& animator = NewAnimator(test.delayBetweenBlocks, test.delayBeforeComplete);
        // Stays a default match in the case without a collection. Its id is 0, so the lookup below
        // asks for "stage 0" and expects no times.
        Match match;
        if (test.withCollection) {
            match = test.withOrigin ? MakeMatch(9, TerminalConnection::LeftToRight, {"BBB", "BBB"})
                                    : MakeMatch(9, Engine::Ref<ITerminal>(), {"BBB", "BBB"});
        }
        animator.Animate(match);
        RunFor(test.completedAt + 0.5);
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, test.error)) << test.name;
        EXPECT_TRUE(capture.Contains(Engine::LogLevel::Error, "MatchAnimator on \"Animator\"")) << test.name;
        ExpectSeenAt(TimesOf("stage " + std::to_string(match.GetId())), test.stageTimes, test.name);
        ExpectSeenAt(TimesOf("completed"), {test.completedAt}, test.name);
    }
    // Without an origin the rows still go top first.
    EXPECT_EQ(log.front(), "explode b01");
}

TEST_F(MatchAnimatorTest, ADestroyedAnimatorStopsItsAnimationsWithoutTouchingTheRest)
{
    MatchAnimator& animator = NewAnimator(0.1f, 0.2f);
    animator.Animate(MakeMatch(4, TerminalConnection::LeftToRight, {"BBB"}));
    RunFor(0.05);
    // The second stage is due at 0.1, so at 0.05 the animation is caught halfway, with tweens
    // still pending.
    ASSERT_EQ(log, (std::vector<std::string>{"explode b00", "stage 4: b00 |"}));

    scene.DestroyImmediate(animator.GetSceneObject());
    RunFor(2.0);
    EXPECT_EQ(log, (std::vector<std::string>{"explode b00", "stage 4: b00 |"}));
    // The tween manager belongs to the fixture and outlives the animator. A tween left in it would
    // later call into a destroyed component.
    EXPECT_EQ(tweens.GetActiveCount(), 0u);
}

TEST_F(MatchAnimatorTest, WithoutAnyTweenManagerTheAnimationPlaysThroughAtOnce)
{
    MatchAnimator& animator = NewAnimator(0.1f, 0.2f);
    animator.SetTweenManager(nullptr);
    // A running application would supply a tween manager of its own, so this has to hold for the
    // test to mean anything.
    ASSERT_EQ(Engine::Application::Current(), nullptr);
    animator.Animate(MakeMatch(6, TerminalConnection::TopToBottom, {"B.", ".B"}));
    // There is no RunFor here: both stages and the completion must have happened by the time
    // Animate returns, in the usual order with the top row first.
    EXPECT_EQ(log, (std::vector<std::string>{"explode b01", "stage 6: b01 |", "explode b10", "stage 6: b10 |",
                                             "completed"}));
}

} // namespace
} // namespace Tarnwick::Game
