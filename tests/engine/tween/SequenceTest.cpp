/*
 * Builds sequences from intervals, callbacks, tweens and other sequences, then ticks a
 * TweenManager by hand and compares what ran, and when, with the expected list. The callbacks made
 * by Mark write into the fixture's event list, stamped with a clock that Play and Continue advance
 * in step with the manager. Tests that call Tick directly leave this clock at 0, so they check
 * order and not time. A sequence is built completely before the first tick, since adding to a
 * started one is an error.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Engine {
namespace {

using Events = std::vector<std::pair<std::string, double>>;

// Frames of 1/8 s, so that every time in these tests is exact in binary.
constexpr float Frame = 0.125f;

// Holds the manager, the clock and the values that tweens write to. Tweens keep pointers to x and
// y and callbacks keep a pointer to the fixture, so these must live as long as the manager is
// ticked.
class SequenceTest : public ::testing::Test {
public:
    // A callback that notes its name and the clock when it runs.
    std::function<void()> Mark(std::string name)
    {
        // The clock is read when the callback runs, not when it is made; the name is copied
        // because the argument is gone by then.
        return [this, name] { events.emplace_back(name, clock); };
    }

    // A zero tick first, so that what lies at time 0 runs at clock 0.
    void Play(int frames)
    {
        tweens.Tick(0.0f, 0.0f);
        Continue(frames);
    }

    void Continue(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the tick, so a callback sees the time at the end of its
            // frame: one due at 0.5 runs in the fourth frame and notes 0.5.
            clock += Frame;
            tweens.Tick(Frame, Frame);
        }
    }

    TweenManager tweens;
    double clock = 0.0;
    Events events;
    float x = 0.0f;
    float y = 0.0f;
};

// One timeline: build fills an empty sequence, expected lists the events with their times, and
// duration is the length the sequence must report before it plays.
struct TimingCase {
    const char* name;
    std::function<void(SequenceTest&, TweenManager&, Sequence&)> build;
    Events expected;
    float duration;
};

const TimingCase TimingCases[] = {
    {"intervals and callbacks",
     [](SequenceTest& f, TweenManager&, Sequence& s) {
         s.AppendInterval(0.5f).AppendCallback(f.Mark("a")).AppendInterval(0.25f).AppendCallback(f.Mark("b"));
     },
     {{"a", 0.5}, {"b", 0.75}, {"end", 0.75}},
     0.75f},
    {"append and join",
     [](SequenceTest& f, TweenManager& tweens, Sequence& s) {
         // "long" takes 0 to 0.5 and the joined tween starts with it at 0. The next append begins
         // where "long" ends, not where the joined one does, so "after" comes at 0.5 + 0.25 =
         // 0.75.
         s.Append(tweens.To(&f.x, 1.0f, 0.5f).OnComplete(f.Mark("long")));
         s.Join(tweens.To(&f.y, 1.0f, 0.25f).OnComplete(f.Mark("joined")));
         s.Append(tweens.DelayedCall(0.25f, f.Mark("after")));
     },
     {{"joined", 0.25}, {"long", 0.5}, {"after", 0.75}, {"end", 0.75}},
     0.75f},
    {"insert",
     [](SequenceTest& f, TweenManager& tweens, Sequence& s) {
         s.Append(tweens.DelayedCall(0.25f, f.Mark("first")));
         // An insert past the end lengthens the sequence: this one ends at 1.0 + 0.5 = 1.5, so the
         // later append starts there and ends at 1.75. The insert at 0.5 falls inside and moves
         // nothing.
         s.Insert(1.0f, tweens.DelayedCall(0.5f, f.Mark("inserted late")));
         s.Insert(0.5f, tweens.DelayedCall(0.0f, f.Mark("inserted early")));
         s.Append(tweens.DelayedCall(0.25f, f.Mark("appended")));
     },
     {{"first", 0.25}, {"inserted early", 0.5}, {"inserted late", 1.5}, {"appended", 1.75}, {"end", 1.75}},
     1.75f},
    {"growing pauses before callbacks",
     [](SequenceTest& f, TweenManager&, Sequence& s) {
         for (int i = 0; i < 5; ++i) {
             // The pauses are 0, 0.125, 0.25, 0.375 and 0.5 s and add up, which puts the stages at
             // 0, 0.125, 0.375, 0.75 and 1.25. The closing 1.25 s brings the length to 2.5.
             s.AppendInterval(Frame * static_cast<float>(i));
             s.AppendCallback(f.Mark("stage " + std::to_string(i)));
         }
         s.AppendInterval(0.25f * 5);
     },
     {{"stage 0", 0.0}, {"stage 1", 0.125}, {"stage 2", 0.375}, {"stage 3", 0.75}, {"stage 4", 1.25}, {"end", 2.5}},
     2.5f},
    {"appended delayed calls",
     [](SequenceTest& f, TweenManager& tweens, Sequence& s) {
         for (int b = 0; b < 3; ++b) {
             // Rows count down while the delays grow: row 2 waits 0 s, row 1 0.125 s and row 0
             // 0.25 s. Each call starts after the one before, so row 0 runs at 0.375.
             const std::string row = std::to_string(2 - b);
             s.Append(tweens.DelayedCall(Frame * static_cast<float>(b), f.Mark("row " + row), true)
                          .OnComplete(f.Mark("row " + row + " done")));
         }
         s.AppendInterval(0.25f * 3);
     },
     {{"row 2", 0.0}, {"row 2 done", 0.0}, {"row 1", 0.125}, {"row 1 done", 0.125}, {"row 0", 0.375},
      {"row 0 done", 0.375}, {"end", 1.125}},
     1.125f},
    {"sequences joined to run side by side",
     [](SequenceTest& f, TweenManager& tweens, Sequence& s) {
         for (int icon = 0; icon < 2; ++icon) {
             Sequence flight = tweens.CreateSequence();
             // Each flight lasts 0.25 + 0.25 + 0.25 = 0.75 s, as the last join shares its step.
             // Joined to the outer sequence, both flights start at 0 and end together.
             flight.AppendInterval(0.25f);
             flight.Append(tweens.To(&f.x, 1.0f, 0.25f));
             flight.Append(tweens.To(&f.x, 0.0f, 0.25f)).Join(tweens.To(&f.y, 0.0f, 0.25f));
             flight.OnComplete(f.Mark("icon " + std::to_string(icon)));
             // The flight must be finished before this point, because a sequence inside another
             // accepts no more items.
             s.Join(flight);
         }
     },
     {{"icon 0", 0.75}, {"icon 1", 0.75}, {"end", 0.75}},
     0.75f},
};

TEST_F(SequenceTest, ItemsRunAtTheirPlaceOnTheTimeline)
{
    for (const TimingCase& test : TimingCases) {
        SCOPED_TRACE(test.name);
        events.clear();
        // The manager is kept from case to case; just the record and the clock start again, so
        // that the expected times count from 0.
        clock = 0.0;
        Sequence sequence = tweens.CreateSequence();
        test.build(*this, tweens, sequence);
        sequence.OnComplete(Mark("end"));
        EXPECT_FLOAT_EQ(sequence.GetDuration(), test.duration);
        // Forty frames are 5 s, twice the longest case, so anything that ran too late or too often
        // would still show up in the events.
        Play(40);
        EXPECT_EQ(events, test.expected);
        EXPECT_FALSE(sequence.IsActive());
    }
}

TEST_F(SequenceTest, OneLongFrameRunsEveryCallbackOnceInOrder)
{
    Sequence sequence = tweens.CreateSequence();
    sequence.AppendCallback(Mark("a"));
    sequence.AppendCallback(Mark("b"));
    sequence.AppendInterval(1.0f);
    sequence.Append(tweens.DelayedCall(0.5f, Mark("c")));
    // Added after "c" but placed at 0.25, while "c" is due at 1.5. Within one long frame the place
    // on the timeline decides the order, not the order of adding.
    sequence.Insert(0.25f, tweens.DelayedCall(0.0f, Mark("inserted")));
    sequence.AppendCallback(Mark("d"));
    sequence.OnComplete(Mark("end"));
    tweens.Tick(100.0f, 100.0f);
    // The second tick shows that nothing runs again once the sequence is over.
    tweens.Tick(100.0f, 100.0f);
    EXPECT_EQ(events, (Events{{"a", 0}, {"b", 0}, {"inserted", 0}, {"c", 0}, {"d", 0}, {"end", 0}}));
}

TEST_F(SequenceTest, ChildrenRunAndCompleteAgainInEveryLoop)
{
    // Frames of 1/60 s that do not line up with the steps of 0.1 s; the last child ends together
    // with the sequence.
    Sequence sequence = tweens.CreateSequence();
    std::vector<std::string> expected;
    for (int b = 0; b < 12; ++b) {
        const std::string row = std::to_string(b);
        // The delays run from 0 to 1.1 s and add up to 6.6 s, so a loop has many places where a
        // rounding error could drop or repeat a child.
        sequence.Append(tweens.DelayedCall(0.1f * static_cast<float>(b), Mark(row)).OnComplete(Mark(row + " done")));
        expected.insert(expected.end(), {row, row + " done"});
    }
    sequence.SetLoops(2).OnComplete(Mark("end"));
    // A copy is needed because a vector must not insert a range of its own elements into itself.
    std::vector<std::string> once = expected;
    expected.insert(expected.end(), once.begin(), once.end());
    expected.push_back("end");
    // Two loops take about 13.2 s; the limit of 30 s keeps a sequence that never ends from hanging
    // the test.
    for (int frame = 0; frame < 60 * 30 && sequence.IsActive(); ++frame) {
        tweens.Tick(1.0f / 60.0f, 1.0f / 60.0f);
    }
    std::vector<std::string> names;
    for (const auto& event : events) {
        names.push_back(event.first);
    }
    EXPECT_EQ(names, expected);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, AnEmptySequenceCompletesAtItsFirstFrame)
{
    // The handle is dropped at once, yet the sequence completes: the manager keeps it going.
    tweens.CreateSequence().OnComplete(Mark("end"));
    Play(0);
    EXPECT_EQ(events, (Events{{"end", 0}}));
}

TEST_F(SequenceTest, ATweenInASequenceReadsItsStartWhenTheSequenceReachesIt)
{
    float scale = 1.0f;
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.From(&scale, 0.0f, 0.5f).SetEase(Ease::Linear));
    // Made while scale is 0, this tween must still start from 1, the value the first one has
    // reached after 0.5 s. Had it read its start here, it would run from 0 to 0 and the check for
    // 0.5 below would fail.
    sequence.Append(tweens.To(&scale, 0.0f, 0.5f).SetEase(Ease::Linear));
    EXPECT_EQ(scale, 0.0f);
    Play(2);
    EXPECT_FLOAT_EQ(scale, 0.5f);
    Continue(2);
    EXPECT_EQ(scale, 1.0f);
    Continue(2);
    EXPECT_FLOAT_EQ(scale, 0.5f);
    Continue(2);
    EXPECT_EQ(scale, 0.0f);
}

TEST_F(SequenceTest, ALoopingSequencePlaysEverythingAgain)
{
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.To(&x, 1.0f, 0.5f).SetEase(Ease::Linear));
    sequence.AppendCallback(Mark("lap"));
    sequence.SetLoops(2).OnComplete(Mark("end"));
    // Six frames are 0.75 s, a quarter second into the second loop. The tween starts again from
    // its recorded 0 and stands at 0.5; starting from the 1 it had reached would leave it at 1.
    Play(6);
    EXPECT_FLOAT_EQ(x, 0.5f);
    Continue(2);
    EXPECT_EQ(x, 1.0f);
    EXPECT_EQ(events, (Events{{"lap", 0.5}, {"lap", 1.0}, {"end", 1.0}}));
}

TEST_F(SequenceTest, KillingASequenceStopsItsChildrenTooOrCompletesThemInOrder)
{
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "complete" : "plain kill");
        events.clear();
        clock = 0.0;
        Sequence sequence = tweens.CreateSequence();
        sequence.AppendCallback(Mark("a"));
        sequence.AppendInterval(0.5f);
        // The child keeps its own kill callback inside the sequence, and its handle still tells
        // whether it is active.
        Tween child = tweens.DelayedCall(0.25f, Mark("b")).OnKill(Mark("b killed"));
        sequence.Append(child);
        sequence.AppendCallback(Mark("c"));
        sequence.OnComplete(Mark("end")).OnKill(Mark("killed"));
        // Stops at 0.25 s, halfway through the interval, so "a" has run while "b" and "c" are
        // still to come.
        Play(2);
        sequence.Kill(complete);
        Continue(10);
        // Completing first runs what is left in timeline order and then "end". In both cases the
        // sequence reports its kill before its child does.
        const Events expected = complete ? Events{{"a", 0}, {"b", 0.25}, {"c", 0.25}, {"end", 0.25}, {"killed", 0.25},
                                                  {"b killed", 0.25}}
                                         : Events{{"a", 0}, {"killed", 0.25}, {"b killed", 0.25}};
        EXPECT_EQ(events, expected);
        EXPECT_FALSE(child.IsActive());
    }
}

class Target : public Object {
public:
    float value = 0.0f;
};

TEST_F(SequenceTest, AChildWhoseLinkIsLostIsSkippedAndTheSequenceGoesOn)
{
    auto target = std::make_shared<Target>();
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.To(&target->value, 1.0f, 1.0f).SetEase(Ease::Linear).SetLink(Ref<Object>(target))
                        .OnComplete(Mark("child complete")));
    sequence.AppendCallback(Mark("after"));
    sequence.OnComplete(Mark("end"));
    Play(2);
    EXPECT_FLOAT_EQ(target->value, 0.25f);
    // Marks the object destroyed without freeing it, as the shared pointer still holds it. That
    // lets the test read the value afterwards and see that it stayed at 0.25.
    ObjectLifetime::MarkDestroyed(*target);
    Continue(10);
    EXPECT_FLOAT_EQ(target->value, 0.25f);
    // The lost child still takes up its full second, so "after" keeps its place at 1.0, but the
    // child's own completion does not run.
    EXPECT_EQ(events, (Events{{"after", 1.0}, {"end", 1.0}}));
}

TEST_F(SequenceTest, AChildKilledFromACallbackIsSkipped)
{
    Sequence sequence = tweens.CreateSequence();
    Tween second = tweens.DelayedCall(0.25f, Mark("second"));
    // Runs at 0.25, just before the second call's turn. The killed call keeps its quarter second
    // on the timeline, which is why "third" comes at 0.5.
    sequence.Append(tweens.DelayedCall(0.25f, [&] { second.Kill(); }));
    sequence.Append(second);
    sequence.AppendCallback(Mark("third"));
    sequence.OnComplete(Mark("end"));
    Play(8);
    EXPECT_EQ(events, (Events{{"third", 0.5}, {"end", 0.5}}));
}

TEST_F(SequenceTest, ASequenceIgnoringTheTimeScaleDrivesItsChildrenOnRealTime)
{
    Sequence sequence = tweens.CreateSequence();
    sequence.Append(tweens.To(&x, 1.0f, 1.0f).SetEase(Ease::Linear));
    sequence.SetIgnoreTimeScale();
    Sequence scaled = tweens.CreateSequence();
    // Inside a sequence the child's own flag does not count: the sequence runs on scaled time,
    // which stands still in the tick below, so y stays at 0.
    scaled.Append(tweens.To(&y, 1.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale());
    tweens.Tick(0.0f, 0.5f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(SequenceTest, BuildingMistakesAreReported)
{
    // A wrong state is expected as std::logic_error and a wrong argument as std::invalid_argument.
    // The latter derives from the former, so the logic_error rows accept both.
    struct Mistake {
        const char* name;
        std::function<void()> attempt;
        bool wrongArgument;
    };
    Sequence started = tweens.CreateSequence();
    started.AppendInterval(1.0f);
    Sequence outer = tweens.CreateSequence();
    Sequence inner = tweens.CreateSequence();
    outer.Append(inner);
    Tween added = tweens.DelayedCall(1.0f, [] {});
    outer.Append(added);
    Tween running = tweens.To(&x, 1.0f, 1.0f);
    Tween killed = tweens.To(&y, 1.0f, 1.0f);
    killed.Kill();
    // One frame starts the sequences and "running", which the rows about started items rely on.
    // Each lasts at least 1 s, so a frame of 0.125 s leaves them active.
    Play(1);
    const Mistake mistakes[] = {
        {"adding to a started sequence", [&] { started.AppendCallback([] {}); }, false},
        {"adding to a sequence inside another", [&] { inner.AppendInterval(1.0f); }, false},
        {"changing the length of a child", [&] { added.SetDelay(1.0f); }, false},
        {"adding a tween twice", [&] { tweens.CreateSequence().Append(added); }, true},
        {"adding a started tween", [&] { tweens.CreateSequence().Join(running); }, true},
        {"adding a killed tween", [&] { tweens.CreateSequence().Append(killed); }, true},
        {"adding an endless loop", [&] { tweens.CreateSequence().Append(tweens.DelayedCall(1.0f, [] {}).SetLoops(-1)); },
         true},
        {"adding a sequence to itself", [&] { Sequence s = tweens.CreateSequence(); s.Append(s); }, true},
        {"inserting before the start", [&] { tweens.CreateSequence().Insert(-1.0f, tweens.DelayedCall(0.0f, [] {})); },
         true},
        {"a negative interval", [&] { tweens.CreateSequence().AppendInterval(-1.0f); }, true},
        {"an empty callback", [&] { tweens.CreateSequence().AppendCallback(nullptr); }, true},
    };
    for (const Mistake& mistake : mistakes) {
        SCOPED_TRACE(mistake.name);
        if (mistake.wrongArgument) {
            EXPECT_THROW(mistake.attempt(), std::invalid_argument);
        } else {
            EXPECT_THROW(mistake.attempt(), std::logic_error);
        }
    }
}

} // namespace
} // namespace Tarnwick::Engine
