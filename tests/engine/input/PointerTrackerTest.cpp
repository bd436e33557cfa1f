/*
 * Feeds mouse and touch events to a tracker that merges them into one pointer, then compares the
 * sample it gives. The first device or finger to press holds the pointer until it lets go, and
 * events from others are passed over meanwhile. Sequences are lists of small callables replayed in
 * order, so a case reads as a row of data. A last test takes two samples in a row to separate what
 * a sample resets from what it keeps.
 */
#include "engine/input/PointerTracker.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// One event of a sequence fed to a tracker before it is sampled.
using Event = std::function<void(PointerTracker&)>;

// The coordinates are captured by value, because the event runs long after this call has returned.
Event MouseDown(float x, float y) { return [=](PointerTracker& t) { t.MouseDown({x, y}); }; }
Event MouseUp(float x, float y) { return [=](PointerTracker& t) { t.MouseUp({x, y}); }; }
Event MouseMove(float x, float y) { return [=](PointerTracker& t) { t.MouseMove({x, y}); }; }
Event TouchDown(int finger, float x, float y) { return [=](PointerTracker& t) { t.TouchDown(finger, {x, y}); }; }
Event TouchMove(int finger, float x, float y) { return [=](PointerTracker& t) { t.TouchMove(finger, {x, y}); }; }
Event TouchUp(int finger, float x, float y) { return [=](PointerTracker& t) { t.TouchUp(finger, {x, y}); }; }

struct Case {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::vector<Event> events;
    PointerSample expected;
};

// Builds the expected value field by field, so the cases don't depend on the order of the members
// in PointerSample.
PointerSample Sample(bool down, glm::vec2 position, int presses, int releases)
{
    PointerSample sample;
    sample.down = down;
    sample.position = position;
    sample.presses = presses;
    sample.releases = releases;
    return sample;
}

class PointerTrackerTest : public ::testing::TestWithParam<Case> {};

TEST_P(PointerTrackerTest, SamplesWhatTheEventsDid)
{
    PointerTracker tracker;
    for (const Event& event : GetParam().events) {
        event(tracker);
    }
    // Taken once after the whole sequence, so the counts cover all of its events.
    const PointerSample sample = tracker.TakeSample();
    const PointerSample& expected = GetParam().expected;
    EXPECT_EQ(sample.down, expected.down);
    EXPECT_EQ(sample.position, expected.position);
    EXPECT_EQ(sample.presses, expected.presses);
    EXPECT_EQ(sample.releases, expected.releases);
}

// A second finger doesn't take over when the first lifts: finger 1 goes up at (2, 2), and finger
// 2's move to (8, 8) changes nothing. A release without a press doesn't even move the pointer,
// which stays at (0, 0). Two quick taps leave the pointer up but count 2 and 2, so taps that fall
// between samples aren't lost.
INSTANTIATE_TEST_SUITE_P(
    Sequences, PointerTrackerTest,
    ::testing::Values(
        Case{"FingerDragIsFollowed", {TouchDown(7, 1, 2), TouchMove(7, 3, 4)}, Sample(true, {3, 4}, 1, 0)},
        Case{"TapBetweenSamplesIsAPressAndARelease", {TouchDown(7, 1, 2), TouchUp(7, 5, 6)}, Sample(false, {5, 6}, 1, 1)},
        Case{"SecondFingerIsIgnored",
             {TouchDown(1, 1, 1), TouchDown(2, 9, 9), TouchMove(2, 8, 8), TouchUp(2, 7, 7)},
             Sample(true, {1, 1}, 1, 0)},
        Case{"FingerLiftedFirstEndsThePointerEvenWithAnotherDown",
             {TouchDown(1, 1, 1), TouchDown(2, 9, 9), TouchUp(1, 2, 2), TouchMove(2, 8, 8)},
             Sample(false, {2, 2}, 1, 1)},
        Case{"MouseIsIgnoredWhileAFingerHoldsThePointer",
             {TouchDown(1, 1, 1), MouseMove(5, 5), MouseDown(5, 5), MouseUp(6, 6)}, Sample(true, {1, 1}, 1, 0)},
        Case{"FingersAreIgnoredWhileTheMouseHoldsThePointer",
             {MouseDown(1, 1), TouchDown(1, 5, 5), TouchMove(1, 6, 6), TouchUp(1, 7, 7), MouseMove(2, 2)},
             Sample(true, {2, 2}, 1, 0)},
        Case{"HoveringMovesThePointerWhileUp", {MouseMove(3, 4)}, Sample(false, {3, 4}, 0, 0)},
        Case{"ReleaseWithoutAPressIsIgnored", {MouseUp(3, 4), TouchUp(1, 5, 6)}, Sample(false, {0, 0}, 0, 0)},
        Case{"TwoTapsBetweenSamplesAreCounted",
             {MouseDown(1, 1), MouseUp(1, 1), TouchDown(3, 2, 2), TouchUp(3, 2, 2)}, Sample(false, {2, 2}, 2, 2)}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(PointerTrackerSampleTest, ASampleTakesTheCountsAndKeepsTheState)
{
    PointerTracker tracker;
    tracker.TouchDown(4, {1, 2});
    EXPECT_EQ(tracker.TakeSample().presses, 1);
    // No event came in between: the press count is back to 0, while the finger is still down at
    // its last position.
    const PointerSample next = tracker.TakeSample();
    EXPECT_TRUE(next.down);
    EXPECT_EQ(next.presses, 0);
    EXPECT_EQ(next.position, glm::vec2(1, 2));
}

} // namespace
} // namespace Tarnwick::Engine
