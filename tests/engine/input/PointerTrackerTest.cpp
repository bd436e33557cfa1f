/*
 * Feeds sequences of mouse, touch and cancel events to a PointerTracker and checks the single
 * pointer that comes out of them. Small factory functions turn each event into a callable, a table
 * of cases lists them with the expected result, and one parameterised test replays a case and
 * takes one sample. Two separate tests cover what a table row cannot: more transitions than a
 * sample can hold, and what is left for a second sample.
 */
#include "engine/input/PointerTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// One event of a sequence fed to a tracker before it is sampled.
using Event = std::function<void(PointerTracker&)>;

// These factories capture their arguments by value, since the events are stored in the case table
// and run long after the factory has returned.
Event MouseDown(float x, float y) { return [=](PointerTracker& t) { t.MouseDown({x, y}); }; }
Event MouseUp(float x, float y) { return [=](PointerTracker& t) { t.MouseUp({x, y}); }; }
Event MouseMove(float x, float y) { return [=](PointerTracker& t) { t.MouseMove({x, y}); }; }
Event TouchDown(int finger, float x, float y) { return [=](PointerTracker& t) { t.TouchDown(finger, {x, y}); }; }
Event TouchMove(int finger, float x, float y) { return [=](PointerTracker& t) { t.TouchMove(finger, {x, y}); }; }
Event TouchUp(int finger, float x, float y) { return [=](PointerTracker& t) { t.TouchUp(finger, {x, y}); }; }
Event TouchCancel(int finger, float x, float y) { return [=](PointerTracker& t) { t.TouchCancel(finger, {x, y}); }; }
Event Cancel() { return [](PointerTracker& t) { t.Cancel(); }; }

using Kind = PointerTransition::Kind;

// What a sample should hold: the state, and the kinds of its transitions in order.
struct Expected {
    bool down;
    glm::vec2 position;
    std::vector<Kind> transitions;
};

struct Case {
    const char* name;
    std::vector<Event> events;
    Expected expected;
};

// Leaving out the kinds means that no transition is expected, as for hovering or an ignored
// release.
Expected Sample(bool down, glm::vec2 position, std::vector<Kind> transitions = {})
{
    return Expected{down, position, std::move(transitions)};
}

// Copies the kinds into a vector, so that one comparison checks their number and their order
// together.
std::vector<Kind> KindsOf(const PointerSample& sample)
{
    std::vector<Kind> kinds;
    for (std::size_t index = 0; index < sample.transitions.Count(); ++index) {
        kinds.push_back(sample.transitions[index].kind);
    }
    return kinds;
}

class PointerTrackerTest : public ::testing::TestWithParam<Case> {};

TEST_P(PointerTrackerTest, SamplesWhatTheEventsDid)
{
    PointerTracker tracker;
    // All events go in before the only TakeSample, so each case stands for what happened between
    // two frames.
    for (const Event& event : GetParam().events) {
        event(tracker);
    }
    const PointerSample sample = tracker.TakeSample();
    const Expected& expected = GetParam().expected;
    EXPECT_EQ(sample.down, expected.down);
    EXPECT_EQ(sample.position, expected.position);
    EXPECT_EQ(KindsOf(sample), expected.transitions);
}

// The first finger or mouse button to go down holds the pointer until it is lifted or cancelled;
// until then other sources change neither state nor position. A finger still down does not inherit
// the pointer: after finger 1 lifts at (2, 2), finger 2 moving to (8, 8) leaves it there. Lifting
// or cancelling a touch takes the position given with it, while Cancel has none and keeps the last
// one. The lambda at the end turns each case's name into its test name, so the names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerTrackerTest,
    ::testing::Values(
        Case{"FingerDragIsFollowed", {TouchDown(7, 1, 2), TouchMove(7, 3, 4)}, Sample(true, {3, 4}, {Kind::Press})},
        Case{"TapBetweenSamplesIsAPressAndARelease", {TouchDown(7, 1, 2), TouchUp(7, 5, 6)}, Sample(false, {5, 6}, {Kind::Press, Kind::Release})},
        Case{"SecondFingerIsIgnored",
             {TouchDown(1, 1, 1), TouchDown(2, 9, 9), TouchMove(2, 8, 8), TouchUp(2, 7, 7)},
             Sample(true, {1, 1}, {Kind::Press})},
        Case{"FingerLiftedFirstEndsThePointerEvenWithAnotherDown",
             {TouchDown(1, 1, 1), TouchDown(2, 9, 9), TouchUp(1, 2, 2), TouchMove(2, 8, 8)},
             Sample(false, {2, 2}, {Kind::Press, Kind::Release})},
        Case{"MouseIsIgnoredWhileAFingerHoldsThePointer",
             {TouchDown(1, 1, 1), MouseMove(5, 5), MouseDown(5, 5), MouseUp(6, 6)}, Sample(true, {1, 1}, {Kind::Press})},
        Case{"FingersAreIgnoredWhileTheMouseHoldsThePointer",
             {MouseDown(1, 1), TouchDown(1, 5, 5), TouchMove(1, 6, 6), TouchUp(1, 7, 7), MouseMove(2, 2)},
             Sample(true, {2, 2}, {Kind::Press})},
        Case{"HoveringMovesThePointerWhileUp", {MouseMove(3, 4)}, Sample(false, {3, 4})},
        Case{"ReleaseWithoutAPressIsIgnored", {MouseUp(3, 4), TouchUp(1, 5, 6)}, Sample(false, {0, 0})},
        Case{"TwoTapsBetweenSamplesAreKeptInOrder",
             {MouseDown(1, 1), MouseUp(1, 1), TouchDown(3, 2, 2), TouchUp(3, 2, 2)},
             Sample(false, {2, 2}, {Kind::Press, Kind::Release, Kind::Press, Kind::Release})},
        Case{"ACancelledTouchEndsAsCancelledNotReleased",
             {TouchDown(5, 1, 1), TouchMove(5, 3, 3), TouchCancel(5, 4, 4)},
             Sample(false, {4, 4}, {Kind::Press, Kind::Cancel})},
        Case{"AnotherFingersCancelIsIgnored", {TouchDown(5, 1, 1), TouchCancel(6, 4, 4)},
             Sample(true, {1, 1}, {Kind::Press})},
        Case{"LosingTheFocusCancelsTheMouseAtItsLastPosition", {MouseDown(1, 1), MouseMove(2, 3), Cancel()},
             Sample(false, {2, 3}, {Kind::Press, Kind::Cancel})},
        Case{"LosingTheFocusWhileUpDoesNothing", {MouseMove(2, 3), Cancel()}, Sample(false, {2, 3})}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// More transitions between two frames than a sample holds (a frame stalled for long): what is
// kept still ends in the tracker's state, and the newest transitions are the ones that go.
TEST(PointerTrackerSampleTest, AFullSampleDropsTheNewestTapsAndKeepsTheState)
{
    PointerTracker tracker;
    tracker.TouchDown(1, {1, 1}); // a touch held over the whole stall
    // Makes 41 transitions in all: the first press and twenty pairs of release and press.
    for (int tap = 0; tap < 20; ++tap) {
        tracker.TouchUp(1, {2, 2});
        tracker.TouchDown(1, {3, 3});
    }
    const PointerSample sample = tracker.TakeSample();
    EXPECT_TRUE(sample.down);
    // The kinds alternate from a press, so a list that ends held has an odd length, and one slot
    // of the capacity stays empty. Filling it with a release but not the press after it would
    // leave the sample's last transition saying up while the tracker is still down.
    ASSERT_EQ(sample.transitions.Count(), PointerTransitions::Capacity - 1);
    EXPECT_EQ(sample.transitions[0].kind, Kind::Press);
    EXPECT_EQ(sample.transitions[sample.transitions.Count() - 1].kind, Kind::Press) << "ends held, as the tracker is";
}

TEST(PointerTrackerSampleTest, ASampleTakesTheCountsAndKeepsTheState)
{
    PointerTracker tracker;
    tracker.TouchDown(4, {1, 2});
    EXPECT_EQ(tracker.TakeSample().Presses(), 1);
    // No event came in between, so the second sample shows what the first one took away: the press
    // is gone, while the held state and the position remain.
    const PointerSample next = tracker.TakeSample();
    EXPECT_TRUE(next.down);
    EXPECT_EQ(next.Presses(), 0);
    EXPECT_EQ(next.position, glm::vec2(1, 2));
}

} // namespace
} // namespace Tarnwick::Engine
