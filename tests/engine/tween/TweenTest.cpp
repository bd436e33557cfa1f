/*
 * Drives single tweens through a TweenManager with hand-made frame times and checks the values
 * written, the callbacks run and the state the handles report. A tween is made by the manager, set
 * up through its handle and then moved on by Tick; callbacks made by Log record their order in the
 * fixture. The tests also cover what happens at the edges: killing and creating during a tick,
 * lost link targets, exceptions from callbacks, and bad arguments. Most frame times are binary
 * fractions such as 0.25, so the ends of tweens fall exactly on a frame.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // Ticks `frames` frames of `delta` seconds, scaled and unscaled alike.
    void Run(int frames, float delta)
    {
        for (int i = 0; i < frames; ++i) {
            tweens.Tick(delta, delta);
        }
    }

    std::function<void()> Log(std::string entry)
    {
        // The callback writes to the fixture's log, so it may run for as long as the fixture
        // lives; the entry is copied into it.
        return [this, entry] { log.push_back(entry); };
    }

    TweenManager tweens;
    std::vector<std::string> log;
};

// An empty easing means that SetEase is not called, which leaves the default in place.
struct EaseCase {
    const char* name;
    std::optional<Easing> easing;
    float expectedAtHalf;
};

TEST_F(TweenTest, ValueTweensFollowTheirEaseAndEndExactly)
{
    // Each tween goes from 0 to 8, so the value at half time is 8 times the ease at 0.5. The
    // default gives 6, or 0.75, the same as OutQuad. The overshooting curve leaves its first key
    // with slope 4, which adds 0.125 * 4 = 0.5 to the 0.5 of the flat curve and gives 8.
    const EaseCase cases[] = {
        {"default ease", std::nullopt, 6.0f},
        {"linear", Ease::Linear, 4.0f},
        {"in quad", Ease::InQuad, 2.0f},
        {"curve as ease", AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 4.0f},
        {"overshooting curve", AnimationCurve({{0, 0, 0, 4}, {1, 1, 0, 0}}), 8.0f},
    };
    for (const EaseCase& test : cases) {
        SCOPED_TRACE(test.name);
        float value = 0.0f;
        Tween tween = tweens.To(&value, 8.0f, 1.0f);
        if (test.easing) {
            tween.SetEase(*test.easing);
        }
        Run(2, 0.25f);
        EXPECT_NEAR(value, test.expectedAtHalf, 1e-5f);
        Run(2, 0.25f);
        // Compared exactly: the end value is met without a rounding error, whatever the curve did
        // on the way.
        EXPECT_EQ(value, 8.0f);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, AToTweenReadsItsStartWhenItStartsPlaying)
{
    float value = 0.0f;
    tweens.To(&value, 8.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Run(1, 0.25f);
    // Changed during the delay, at 0.25 s. The tween starts at 0.5 s from this 4 and is halfway to
    // 8 at 1 s, so it reads 6; a start read at creation would give 4.
    value = 4.0f;
    Run(3, 0.25f);
    EXPECT_FLOAT_EQ(value, 6.0f);
}

TEST_F(TweenTest, AFromTweenJumpsToItsStartAtOnceAndReturnsToTheValue)
{
    glm::vec3 scale(1.0f, 2.0f, 3.0f);
    // The current scale is remembered as the end before the jump to zero, so z runs from 0 back to
    // 3 and passes 1.5 at half time.
    tweens.From(&scale, glm::vec3(0.0f), 1.0f).SetEase(Ease::Linear);
    EXPECT_EQ(scale, glm::vec3(0.0f));
    Run(2, 0.25f);
    EXPECT_FLOAT_EQ(scale.z, 1.5f);
    Run(2, 0.25f);
    EXPECT_EQ(scale, glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(TweenTest, RotationsTurnAlongTheShorterArc)
{
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    glm::quat rotation = glm::angleAxis(glm::radians(-90.0f), up);
    glm::quat current = rotation;
    // The value type is spelled out because it cannot be deduced from lambdas. The setter changes
    // what the getter returns, as it would for a property.
    tweens.To<glm::quat>([&] { return current; }, [&](const glm::quat& q) { current = q; },
                         glm::angleAxis(glm::radians(0.0f), up), 1.0f)
        .SetEase(Ease::Linear);
    Run(2, 0.25f);
    const glm::quat expected = glm::angleAxis(glm::radians(-45.0f), up);
    // Halfway along the short arc is -45 degrees. The long way round would be at 135 degrees, half
    // a turn away, where the dot product is 0. The absolute value accepts a quaternion of either
    // sign.
    EXPECT_NEAR(std::abs(glm::dot(current, expected)), 1.0f, 1e-5f);
    Run(2, 0.25f);
    EXPECT_NEAR(std::abs(glm::dot(current, glm::angleAxis(0.0f, up))), 1.0f, 1e-6f);
}

TEST_F(TweenTest, CallbacksRunInOrderAndCompletionOnlyOnce)
{
    float value = 0.0f;
    Tween tween = tweens.To(&value, 1.0f, 0.5f);
    tween.OnUpdate(Log("update")).OnComplete(Log("complete")).OnKill(Log("kill"));
    // The tween ends in the second frame with its last update, then completion, then kill. The two
    // further frames must add nothing.
    Run(4, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "update", "complete", "kill"}));
    // Completing a tween that is already over has no effect, so the log keeps its four entries.
    tween.Kill(true);
    EXPECT_EQ(log.size(), 4u);
}

// What must be left after a kill at half time, with and without completing.
struct KillCase {
    bool complete;
    float expectedValue;
    std::vector<std::string> expectedLog;
};

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting)
{
    // The single frame of 0.5 s brings the value to 4. A plain kill leaves it there; completing
    // moves it to 8, which counts as one more update before the completion.
    const KillCase cases[] = {
        {false, 4.0f, {"update", "kill"}},
        {true, 8.0f, {"update", "update", "complete", "kill"}},
    };
    for (const KillCase& test : cases) {
        SCOPED_TRACE(test.complete ? "complete" : "plain kill");
        log.clear();
        float value = 0.0f;
        Tween tween = tweens.To(&value, 8.0f, 1.0f).SetEase(Ease::Linear);
        tween.OnUpdate(Log("update")).OnComplete(Log("complete")).OnKill(Log("kill"));
        Run(1, 0.5f);
        tween.Kill(test.complete);
        // The second call finds the tween stopped and must not run the callbacks again.
        tween.Kill(test.complete);
        Run(4, 0.5f);
        EXPECT_EQ(value, test.expectedValue);
        EXPECT_EQ(log, test.expectedLog);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FALSE(tween.IsPlaying());
    }
}

// An object that a tween can be linked to, with a value for the tween to write.
class Target : public Object {
public:
    float value = 0.0f;
};

TEST_F(TweenTest, ATweenLinkedToADestroyedObjectStopsWithoutTouchingIt)
{
    // The pointer is passed by reference so that a case can free the object by resetting it.
    // Marking it destroyed leaves the memory in place.
    struct LinkCase {
        const char* name;
        bool paused;
        void (*destroy)(std::shared_ptr<Target>&);
    };
    const LinkCase cases[] = {
        {"marked destroyed", false, [](std::shared_ptr<Target>& target) { ObjectLifetime::MarkDestroyed(*target); }},
        {"freed", false, [](std::shared_ptr<Target>& target) { target.reset(); }},
        {"freed while paused", true, [](std::shared_ptr<Target>& target) { target.reset(); }},
    };
    for (const LinkCase& test : cases) {
        SCOPED_TRACE(test.name);
        log.clear();
        auto target = std::make_shared<Target>();
        float* value = &target->value;
        // The tween holds a bare pointer to the value, and it is the link that tells it when to
        // stop using that pointer. The link must not keep the object alive, or the cases that free
        // it would not end the tween.
        Tween tween = tweens.To(value, 8.0f, 1.0f).SetLink(Ref<Object>(target));
        tween.OnComplete(Log("complete")).OnKill(Log("kill"));
        Run(1, 0.25f);
        const float reached = target->value;
        // A paused tween writes nothing, but it still has to notice the loss of its link and leave
        // the manager.
        if (test.paused) {
            tween.Pause();
        }
        test.destroy(target);
        // 2 s is more than the 0.75 s left, so a tween that ignored its link would complete and
        // show up in the log.
        Run(8, 0.25f);
        // After a reset there is no object left to read, so this check applies just to the one
        // marked destroyed.
        if (target) {
            EXPECT_EQ(target->value, reached);
        }
        EXPECT_EQ(log, (std::vector<std::string>{"kill"}));
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(tweens.GetActiveCount(), 0u);
    }
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScale)
{
    float scaled = 0.0f;
    float unscaled = 0.0f;
    tweens.To(&scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.To(&unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetIgnoreTimeScale();
    // Tick takes the scaled time first and the unscaled time second. Each of the two ticks moves
    // one of them alone, so a tween that followed the wrong one would be seen.
    tweens.Tick(0.0f, 0.5f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    tweens.Tick(0.25f, 0.0f);
    EXPECT_FLOAT_EQ(scaled, 0.25f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, AnUnscaledDelayedCallRunsWhileTheGameIsFrozen)
{
    float timeScale = 1.0f;
    const float remembered = timeScale;
    timeScale = 0.0f;
    // The last argument makes the call ignore the time scale; with a scale of 0 it would otherwise
    // wait forever for its own callback to restore the time.
    tweens.DelayedCall(2.0f, [&] { timeScale = remembered; }, true).OnComplete(Log("done"));
    for (int frame = 0; frame < 3; ++frame) {
        tweens.Tick(0.5f * timeScale, 0.5f);
    }
    // Three frames make 1.5 s of the 2 s, so time is still frozen; the fourth frame reaches 2 s
    // exactly.
    EXPECT_EQ(timeScale, 0.0f);
    tweens.Tick(0.5f * timeScale, 0.5f);
    EXPECT_EQ(timeScale, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(TweenTest, APausedTweenWaitsUntilPlayedAgain)
{
    float value = 0.0f;
    Tween tween = tweens.To(&value, 1.0f, 1.0f).SetEase(Ease::Linear);
    Run(1, 0.25f);
    tween.Pause();
    // A whole second passes while paused. None of it is made up later: after Play the next frame
    // goes from 0.25 to 0.5.
    Run(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(tween.IsPlaying());
}

TEST_F(TweenTest, ATweenCreatedDuringATickStartsAtTheNext)
{
    float created = -1.0f;
    Tween later;
    Tween first = tweens.DelayedCall(0.0f, [&] {
        later = tweens.To(&created, 1.0f, 1.0f).SetEase(Ease::Linear);
        // Set after the tween is made but before it first plays. Starting from 0 it reaches 0.25
        // in the next tick; a start read at creation, -1, would give -0.5.
        created = 0.0f;
    });
    Run(1, 0.25f);
    EXPECT_EQ(created, 0.0f);
    EXPECT_TRUE(later.IsActive());
    // The finished call is gone and the new tween is counted, though it has not moved yet.
    EXPECT_EQ(tweens.GetActiveCount(), 1u);
    Run(1, 0.25f);
    EXPECT_FLOAT_EQ(created, 0.25f);
}

TEST_F(TweenTest, TweensKilledDuringATickStopAtOnce)
{
    Tween victim;
    Tween self;
    // Tweens run in the order they were made, so this one gets to the victim before its turn in
    // the same tick. The handle is captured by reference because it is filled in further down.
    tweens.DelayedCall(0.0f, [&] { victim.Kill(); });
    // A kill from inside its own callback still prevents the completion, while the kill callback
    // runs.
    self = tweens.DelayedCall(0.0f, [&] { self.Kill(); }).OnComplete(Log("self complete")).OnKill(Log("self kill"));
    victim = tweens.DelayedCall(0.0f, Log("victim ran")).OnKill(Log("victim kill"));
    Run(2, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"victim kill", "self kill"}));
    EXPECT_EQ(tweens.GetActiveCount(), 0u);
}

TEST_F(TweenTest, CompletingItselfFromACallbackCompletesOnce)
{
    float value = 0.0f;
    Tween tween;
    // Completing normally runs the update callback once more, as the kill test shows. Here that
    // callback is already running and must not be entered again, and the completion must come
    // once.
    tween = tweens.To(&value, 1.0f, 1.0f).OnUpdate([&] { tween.Kill(true); }).OnComplete(Log("complete")).OnKill(Log("kill"));
    Run(3, 0.25f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, TickingFromACallbackIsRefused)
{
    tweens.DelayedCall(0.0f, [&] { tweens.Tick(1.0f, 1.0f); });
    // The error from the inner Tick passes through the callback and out of the outer one.
    EXPECT_THROW(tweens.Tick(0.25f, 0.25f), std::logic_error);
    float value = 0.0f;
    tweens.To(&value, 1.0f, 0.25f);
    // The manager must accept a tick again after the refusal; a flag left set by the exception
    // would make this one throw too.
    Run(1, 0.25f);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, AThrowingCallbackDoesNotHoldUpTheOtherTweens)
{
    float value = 0.0f;
    tweens.DelayedCall(0.0f, [] { throw std::runtime_error("broken callback"); });
    tweens.To(&value, 1.0f, 0.25f);
    // The exception reaches the caller after the other tweens have had their turn, so the value
    // made later still arrives at 1 in this tick.
    EXPECT_THROW(tweens.Tick(0.25f, 0.25f), std::runtime_error);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, LoopsRestartFromTheStart)
{
    float value = 0.0f;
    int calls = 0;
    tweens.To(&value, 8.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnComplete(Log("value complete"));
    tweens.DelayedCall(0.5f, [&] { ++calls; }).SetLoops(3).OnComplete(Log("call complete"));
    // At 1.25 s the value is a quarter into its second loop, 0.25 * 8 = 2, and the call has run at
    // 0.5 and 1.0.
    Run(5, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    EXPECT_EQ(calls, 2);
    // At 3 s both are over. The third call came at 1.5, so its completion is logged first, and
    // each completes once, not once per loop.
    Run(7, 0.25f);
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"call complete", "value complete"}));
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsTheCurrentLoop)
{
    float value = 0.0f;
    Tween tween = tweens.To(&value, 8.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1).OnComplete(Log("complete"));
    EXPECT_TRUE(std::isinf(tween.GetTotalDuration()));
    // 2.5 s is the middle of the third loop, which gives 4. An endless tween has no last loop to
    // jump to, so Complete goes to the end of the loop it is in.
    Run(10, 0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    tween.Complete();
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(TweenTest, APunchShakesAroundTheStartAndEndsExactlyThere)
{
    struct PunchCase {
        float elasticity;
        float lowest;
    };
    // The punch of 3 around the start of 1 stays between -2 and 4. With elasticity 1 it swings to
    // the other side and gets to 0 or lower; with 0 it must not drop below the start.
    for (const PunchCase test : {PunchCase{1.0f, -2.0f}, PunchCase{0.0f, 1.0f}}) {
        SCOPED_TRACE("elasticity " + std::to_string(test.elasticity));
        glm::vec3 scale(1.0f);
        tweens.Punch(&scale, glm::vec3(0.0f, 3.0f, 0.0f), 1.0f, 4, test.elasticity);
        float highest = scale.y;
        float lowest = scale.y;
        for (int frame = 0; frame < 100; ++frame) {
            tweens.Tick(0.01f, 0.01f);
            highest = std::max(highest, scale.y);
            lowest = std::min(lowest, scale.y);
            // No punch was given along x, so this component must stay exactly as it was.
            EXPECT_EQ(scale.x, 1.0f);
        }
        EXPECT_GT(highest, 3.0f);
        EXPECT_LE(highest, 4.0f);
        EXPECT_GE(lowest, test.lowest);
        EXPECT_LE(lowest, test.elasticity > 0.0f ? 0.0f : 1.0f);
        // A hundred steps of 0.01 s may add up to slightly less than 1 s, so one more frame makes
        // sure the end is reached.
        Run(1, 0.01f);
        EXPECT_EQ(scale, glm::vec3(1.0f));
    }
}

TEST_F(TweenTest, BadArgumentsAreRejectedWithAnError)
{
    float value = 0.0f;
    // Each attempt runs later, inside the check. In the rows for loops, delay, ease and curve the
    // tween itself is valid and the setter must throw. The null pointer is cast because the value
    // type is deduced from it.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"negative duration", [&] { tweens.To(&value, 1.0f, -1.0f); }},
        {"duration not a number", [&] { tweens.To(&value, 1.0f, std::numeric_limits<float>::quiet_NaN()); }},
        {"infinite duration", [&] { tweens.From(&value, 1.0f, std::numeric_limits<float>::infinity()); }},
        {"null target", [&] { tweens.To(static_cast<float*>(nullptr), 1.0f, 1.0f); }},
        {"empty setter", [&] { tweens.To<float>([] { return 0.0f; }, nullptr, 1.0f, 1.0f); }},
        {"empty delayed callback", [&] { tweens.DelayedCall(1.0f, nullptr); }},
        {"negative delayed call", [&] { tweens.DelayedCall(-0.5f, [] {}); }},
        {"zero loops", [&] { tweens.To(&value, 1.0f, 1.0f).SetLoops(0); }},
        {"negative delay", [&] { tweens.To(&value, 1.0f, 1.0f).SetDelay(-1.0f); }},
        {"unknown ease", [&] { tweens.To(&value, 1.0f, 1.0f).SetEase(static_cast<Ease>(77)); }},
        {"empty curve", [&] { tweens.To(&value, 1.0f, 1.0f).SetEase(AnimationCurve()); }},
        {"no vibrato", [&] { tweens.Punch(&value, 1.0f, 1.0f, 0); }},
        {"elasticity above one", [&] { tweens.Punch(&value, 1.0f, 1.0f, 10, 2.0f); }},
    };
    for (const auto& [name, attempt] : cases) {
        SCOPED_TRACE(name);
        EXPECT_THROW(attempt(), std::invalid_argument);
    }
}

TEST_F(TweenTest, SettingUpAStoppedTweenIsAnErrorButControllingItIsNot)
{
    float value = 0.0f;
    Tween finished = tweens.To(&value, 1.0f, 0.25f);
    Run(1, 0.25f);
    // A tween that has ended and a handle that never had one must behave alike: setting up throws,
    // as the setting would be lost, while Kill, Pause and Play are ignored so that callers need
    // not check first.
    for (Tween tween : {finished, Tween()}) {
        EXPECT_THROW(tween.SetDelay(1.0f), std::logic_error);
        EXPECT_THROW(tween.OnComplete([] {}), std::logic_error);
        tween.Kill(true);
        tween.Pause();
        tween.Play();
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(tween.GetDuration(), 0.0f);
    }
}

TEST_F(TweenTest, KillAllCanCompleteEveryTween)
{
    float a = 0.0f;
    float b = 0.0f;
    tweens.To(&a, 1.0f, 1.0f);
    Run(1, 0.25f);
    tweens.To(&b, 2.0f, 1.0f).OnComplete(Log("b complete"));
    // One tween is under way and the other has not had a tick yet; completing must bring both to
    // their end values.
    tweens.KillAll(true);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"b complete"}));
    EXPECT_EQ(tweens.GetActiveCount(), 0u);
}

TEST_F(TweenTest, UnusableFrameTimesCountAsZero)
{
    float value = 0.0f;
    tweens.To(&value, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.Tick(-1.0f, -1.0f);
    // Adding NaN or infinity to the elapsed time would spoil it for good. The last tick shows that
    // it is intact: 0.5 s still gives 0.5.
    tweens.Tick(std::numeric_limits<float>::quiet_NaN(), 0.0f);
    tweens.Tick(std::numeric_limits<float>::infinity(), 0.0f);
    EXPECT_EQ(value, 0.0f);
    tweens.Tick(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

} // namespace
} // namespace Tarnwick::Engine
