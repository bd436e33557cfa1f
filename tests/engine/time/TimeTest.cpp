/*
 * Checks the clock: how Advance turns frame lengths into scaled and unscaled time, which settings
 * it refuses and which Time is the current one. Most tests use a Time of their own, whereas the
 * last two work on the process-wide current pointer and need a fixture that restores it. The rule
 * behind the refusal tests is that a rejected call throws and leaves all readings as they were.
 */
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Engine {
namespace {

// NaN compares false with everything, so a plain "less than zero" check would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Used for a new clock and for one after Reset, so both must agree in every reading, settings
// included.
void ExpectAtStart(const Time& time)
{
    EXPECT_EQ(time.GetFrameCount(), 0);
    EXPECT_EQ(time.GetDeltaTime(), 0.0f);
    EXPECT_EQ(time.GetUnscaledDeltaTime(), 0.0f);
    EXPECT_EQ(time.GetTimeSinceStart(), 0.0);
    EXPECT_EQ(time.GetRealtimeSinceStart(), 0.0);
    EXPECT_EQ(time.GetTimeScale(), 1.0f);
    EXPECT_EQ(time.GetTargetFrameRate(), Time::kUnlimitedFrameRate);
}

TEST(TimeTest, StartsBeforeTheFirstFrameAndResetReturnsThere)
{
    Time time;
    ExpectAtStart(time);

    // Moves the scale, the frame rate and the clock away from their start values, so that Reset
    // has something to restore in each.
    time.SetTimeScale(3.0f);
    time.SetTargetFrameRate(30);
    time.Advance(0.5f);
    time.Reset();
    ExpectAtStart(time);
}

// The two last fields are sums over all deltas, while the deltas before them describe only the
// final frame.
struct AdvanceCase {
    const char* name;
    float timeScale;
    std::vector<float> deltas;
    float lastDelta;
    float lastUnscaledDelta;
    double timeSinceStart;
    double realtimeSinceStart;
};

// At half speed, frames of 0.5, 0.25 and 0.25 s add up to 1.0 s of real time and 0.5 s of scaled
// time, and the last scaled delta is 0.25 * 0.5 = 0.125.
TEST(TimeTest, AdvanceCountsFramesAndAppliesTheTimeScale)
{
    const AdvanceCase cases[] = {
        {"real speed", 1.0f, {0.25f, 0.5f}, 0.5f, 0.5f, 0.75, 0.75},
        {"double speed", 2.0f, {0.25f, 0.5f}, 1.0f, 0.5f, 1.5, 0.75},
        {"half speed", 0.5f, {0.5f, 0.25f, 0.25f}, 0.125f, 0.25f, 0.5, 1.0},
        {"stopped", 0.0f, {0.5f, 0.5f}, 0.0f, 0.5f, 0.0, 1.0},
        {"a frame of no time still counts", 1.0f, {0.5f, 0.0f}, 0.0f, 0.0f, 0.5, 0.5},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Time time;
        time.SetTimeScale(c.timeScale);
        for (float delta : c.deltas) {
            time.Advance(delta);
        }
        EXPECT_EQ(time.GetFrameCount(), static_cast<int>(c.deltas.size()));
        EXPECT_FLOAT_EQ(time.GetDeltaTime(), c.lastDelta);
        EXPECT_FLOAT_EQ(time.GetUnscaledDeltaTime(), c.lastUnscaledDelta);
        EXPECT_DOUBLE_EQ(time.GetTimeSinceStart(), c.timeSinceStart);
        EXPECT_DOUBLE_EQ(time.GetRealtimeSinceStart(), c.realtimeSinceStart);
    }
}

TEST(TimeTest, ScaleSetDuringAFrameAppliesFromTheNextFrame)
{
    Time time;
    time.Advance(0.5f);
    time.SetTimeScale(0.0f);
    // The delta is fixed when the frame begins. Code that runs later in the frame sees the same
    // value even after a scale change.
    EXPECT_FLOAT_EQ(time.GetDeltaTime(), 0.5f);

    time.Advance(0.5f);
    EXPECT_FLOAT_EQ(time.GetDeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(time.GetTimeSinceStart(), 0.5);
    EXPECT_DOUBLE_EQ(time.GetRealtimeSinceStart(), 1.0);
}

TEST(TimeTest, RefusesABackwardOrNonFiniteFrameAndKeepsTheClock)
{
    for (float delta : {-0.25f, kNaN, kInfinity}) {
        SCOPED_TRACE(delta);
        Time time;
        // One good frame first, so that the readings to be kept differ from those of a new clock.
        time.Advance(0.5f);
        EXPECT_THROW(time.Advance(delta), std::invalid_argument);
        EXPECT_EQ(time.GetFrameCount(), 1);
        EXPECT_FLOAT_EQ(time.GetDeltaTime(), 0.5f);
        EXPECT_DOUBLE_EQ(time.GetRealtimeSinceStart(), 0.5);
    }
}

TEST(TimeTest, TimeScaleAcceptsOnlyFiniteValuesFromZeroUp)
{
    struct Case {
        float set;
        bool accepted;
    };
    // Zero is accepted because it is how the game is paused.
    const Case cases[] = {{2.5f, true}, {0.0f, true}, {-1.0f, false}, {kNaN, false}, {kInfinity, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        Time time;
        // A value that no case uses, which shows whether a refused call left the setting alone.
        time.SetTimeScale(1.5f);
        if (c.accepted) {
            time.SetTimeScale(c.set);
            EXPECT_EQ(time.GetTimeScale(), c.set);
        } else {
            EXPECT_THROW(time.SetTimeScale(c.set), std::invalid_argument);
            EXPECT_EQ(time.GetTimeScale(), 1.5f);
        }
    }
}

// Zero and negative rates are refused, with kUnlimitedFrameRate as the named value for no limit.
TEST(TimeTest, TargetFrameRateIsPositiveOrUnlimited)
{
    struct Case {
        int set;
        bool accepted;
    };
    const Case cases[] = {{60, true}, {1, true}, {Time::kUnlimitedFrameRate, true}, {0, false}, {-30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        Time time;
        time.SetTargetFrameRate(24);
        if (c.accepted) {
            time.SetTargetFrameRate(c.set);
            EXPECT_EQ(time.GetTargetFrameRate(), c.set);
        } else {
            EXPECT_THROW(time.SetTargetFrameRate(c.set), std::invalid_argument);
            EXPECT_EQ(time.GetTargetFrameRate(), 24);
        }
    }
}

// Each case leaves no Time current, so the cases do not depend on each other.
class CurrentTimeTest : public ::testing::Test {
protected:
    // SetCurrent returns the Time it replaces, which is kept and put back by the destructor.
    CurrentTimeTest() : _outer(Time::SetCurrent(nullptr)) {}
    ~CurrentTimeTest() override { Time::SetCurrent(_outer); }

private:
    Time* _outer;
};

TEST_F(CurrentTimeTest, CurrentIsTheTimeSetLastAndThrowsWhenThereIsNone)
{
    EXPECT_FALSE(Time::HasCurrent());
    // Without a current Time there is nothing to refer to, so Current throws; HasCurrent is the
    // way to ask first.
    EXPECT_THROW(Time::Current(), std::logic_error);

    Time first;
    Time second;
    // Each call hands back the previous pointer, null included, which lets callers nest and
    // restore.
    EXPECT_EQ(Time::SetCurrent(&first), nullptr);
    EXPECT_EQ(&Time::Current(), &first);
    EXPECT_EQ(Time::SetCurrent(&second), &first);
    EXPECT_EQ(&Time::Current(), &second);
    EXPECT_EQ(Time::SetCurrent(nullptr), &second);
    EXPECT_FALSE(Time::HasCurrent());
}

TEST_F(CurrentTimeTest, OnlyDestroyingTheCurrentTimeItselfLeavesNoneCurrent)
{
    {
        Time scoped;
        Time::SetCurrent(&scoped);
        {
            // The destructor has to go by the object's identity. A copy shares the readings of the
            // current clock, but its end must not clear the pointer.
            Time copy = scoped; // another clock, with the same readings
            Time unrelated;
        }
        EXPECT_EQ(&Time::Current(), &scoped);
    }
    EXPECT_FALSE(Time::HasCurrent());
}

} // namespace
} // namespace Tarnwick::Engine
