/*
 * Follows wheel turns from their sources to the frame that shows them. Browser deltas are
 * converted to wheel steps, a tracker adds up turns until it is sampled, and a script puts its
 * turns into the sample of the frame they name. In both routes a turn appears in one frame only.
 */
#include "engine/input/Pointer.h"
#include "engine/input/PointerScript.h"
#include "engine/input/PointerTracker.h"
#include "engine/input/WheelDelta.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

namespace Tarnwick::Engine {
namespace {

TEST(PointerWheelTest, BrowserDeltasBecomeStepsUpThePage)
{
    struct Case {
        const char* what;
        double x, y;
        unsigned long mode;
        glm::vec2 steps;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A step is 100 pixels or 3 lines, and a page is 4 steps. The vertical sign is flipped and the
    // horizontal one kept: 12.5 and -25 pixels give 0.125 and 0.25. A NaN clears its own axis
    // only, so the y of 100 beside it still gives -1.
    const Case cases[] = {
        {"a notch towards the player, in pixels", 0, 100, WheelDelta::DomPixel, {0, -1}},
        {"a trackpad's small scroll up and right", 12.5, -25, WheelDelta::DomPixel, {0.125f, 0.25f}},
        {"a notch in lines", 0, 3, WheelDelta::DomLine, {0, -1}},
        {"a page up", 0, -1, WheelDelta::DomPage, {0, 4}},
        {"an unknown mode counts as pixels", 0, 50, 7, {0, -0.5f}},
        {"a delta that is not a number is none", nan, 100, WheelDelta::DomPixel, {0, -1}},
    };
    for (const Case& c : cases) {
        const glm::vec2 steps = WheelDelta::FromDom(c.x, c.y, c.mode);
        EXPECT_FLOAT_EQ(steps.x, c.steps.x) << c.what;
        EXPECT_FLOAT_EQ(steps.y, c.steps.y) << c.what;
    }
}

TEST(PointerWheelTest, TurnsAddUpUntilTheSampleAndShowInItsFrameOnly)
{
    PointerTracker tracker;
    // The turns lie on both sides of a tap and still add up: 0 + 0.5 across and 1 - 0.25 = 0.75
    // up.
    tracker.Wheel({0.0f, 1.0f});
    tracker.TouchDown(1, {5, 5});
    tracker.TouchUp(1, {5, 5});
    tracker.Wheel({0.5f, -0.25f});
    Pointer pointer;
    pointer.Sample(tracker.TakeSample());
    EXPECT_EQ(pointer.Wheel(), glm::vec2(0.5f, 0.75f));
    ASSERT_EQ(pointer.PendingTransitions(), 1u) << "the tap's release waits for the next frame";
    // This sample is empty, since the first one took everything; the release seen below comes from
    // the transition that the Pointer itself kept back.
    pointer.Sample(tracker.TakeSample());
    EXPECT_EQ(pointer.Wheel(), glm::vec2(0.0f, 0.0f)) << "a turn is seen once, not again with the waiting release";
    EXPECT_TRUE(pointer.WasReleasedThisFrame());
}

TEST(PointerWheelTest, AScriptTurnsTheWheelInItsFrame)
{
    PointerScript script = PointerScript::FromJson(nlohmann::json::parse(R"([
        {"frame": 2, "wheel": [0, -1.5]},
        {"frame": 2, "wheel": [1, 0.5]},
        {"frame": 3, "press": [4, 4]}
    ])"),
                                                   "wheel.json");
    // The two turns of frame 2 add up to (0 + 1, -1.5 + 0.5) = (1, -1). Frame 3 has a step, but no
    // wheel, so it must read zero.
    const glm::vec2 expected[] = {{0, 0}, {1, -1}, {0, 0}};
    for (int frame = 1; frame <= 3; ++frame) {
        PointerSample sample;
        script.Play(frame, sample);
        EXPECT_EQ(sample.wheel, expected[frame - 1]) << "frame " << frame;
    }
}

} // namespace
} // namespace Tarnwick::Engine
