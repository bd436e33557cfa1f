/*
 * Drives a real SDL window, and the pointer input on its own, with hand-made SDL events and checks
 * what comes out. In the window tests an event goes into SDL's queue, one application frame runs,
 * and the primary pointer is then read, so events must be pushed before the frame meant to see
 * them. Those tests share the pointer's state from frame to frame, which makes the order of
 * presses, moves and lifts part of each scenario. The last two tests skip the window and the
 * queue: they hand events straight to the pointer input and take samples from it.
 */
#include "engine/sdl/SdlBackend.h"

#include "engine/EngineTypes.h"
#include "engine/input/Pointer.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace Tarnwick::Engine {
namespace {

// A real SDL window (the test runs with SDL's offscreen video driver) whose event queue the
// test fills as the system would.
class SdlBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEngineTypes(); }

    static SdlWindowOptions Options()
    {
        SdlWindowOptions options;
        // The expected pixels below follow from this size: fractions of a touch are multiplied by
        // 200 across and 100 up.
        options.size = {200, 100};
        options.vsync = false;
        return options;
    }

    // SDL_PushEvent returns 1 when the event is queued, 0 when it is filtered out and a negative
    // value on error. A failed ASSERT here leaves only this helper; the calling test goes on.
    void Push(SDL_Event event)
    {
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }
    // x and y are fractions of the window, 0 to 1, with y measured downwards from the top as SDL
    // reports touches.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y)
    {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    // x and y are whole window points from the top left. SDL marks a mouse event it makes from a
    // touch with SDL_TOUCH_MOUSEID in `which`; the default 0 stands for an ordinary mouse.
    void MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
    {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = button;
        event.button.which = which;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    struct Reading {
        bool pressed, held, released;
        glm::vec2 position;
    };
    // Returns the values by copy, so a reading stays as it was when later frames change the
    // pointer. It expects the run to continue, so a test that ends the run calls RunFrame itself.
    Reading Frame()
    {
        EXPECT_TRUE(app.RunFrame());
        const Pointer& pointer = Pointer::Primary();
        return Reading{pointer.WasPressedThisFrame(), pointer.IsPressed(), pointer.WasReleasedThisFrame(), pointer.Position()};
    }

    // The order matters: the application is built from the backend and the folder, so both must be
    // declared before it, and they outlive it on destruction.
    TemporaryFolder folder;
    SdlBackend backend{Options()};
    Application app{backend, folder.Path()};
};

TEST_F(SdlBackendTest, TheWindowsDrawableSizeIsTheScreen)
{
    app.RunFrame();
    EXPECT_EQ(backend.VideoDriver(), "offscreen");
    EXPECT_EQ(backend.DrawableSize(), glm::ivec2(200, 100));
    EXPECT_EQ(Screen::GetWidth(), 200);
    EXPECT_EQ(Screen::GetHeight(), 100);
}

TEST_F(SdlBackendTest, ATouchAndAMousePressReachThePrimaryPointer)
{
    // A finger a quarter across and halfway down: pixels from the bottom left.
    Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
    Reading r = Frame();
    EXPECT_TRUE(r.pressed);
    EXPECT_TRUE(r.held);
    EXPECT_EQ(r.position, glm::vec2(50, 50));

    // While the finger holds the pointer, the mouse and other fingers do not take it.
    MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f);
    // Only finger 7 moves the pointer: 0.5 × 200 = 100 across and (1 − 0.25) × 100 = 75 up.
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.25f);
    r = Frame();
    EXPECT_FALSE(r.pressed);
    EXPECT_TRUE(r.held);
    EXPECT_EQ(r.position, glm::vec2(100, 75));
    // Finger 8 never held the pointer, so its lift must not release it.
    Finger(SDL_FINGERUP, 8, 0.9f, 0.9f);
    EXPECT_TRUE(Frame().held);
    Finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
    r = Frame();
    EXPECT_TRUE(r.released);
    EXPECT_FALSE(r.held);
    MouseButton(SDL_MOUSEBUTTONUP, 10, 10); // the release of a press that was ignored
    EXPECT_FALSE(Frame().released);

    // The left mouse button, at the centre of the point it reports.
    MouseButton(SDL_MOUSEBUTTONDOWN, 150, 20);
    r = Frame();
    EXPECT_TRUE(r.pressed);
    // The half is the centre of the point, and y is flipped: 150 + 0.5 across, 100 − 20 − 0.5 =
    // 79.5 up.
    EXPECT_EQ(r.position, glm::vec2(150.5f, 79.5f));
    MouseButton(SDL_MOUSEBUTTONUP, 160, 30);
    r = Frame();
    EXPECT_TRUE(r.released);
    EXPECT_EQ(r.position, glm::vec2(160.5f, 69.5f));

    // A click inside one frame arrives as a tap over two frames: the press, then the release.
    MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5);
    MouseButton(SDL_MOUSEBUTTONUP, 5, 5);
    r = Frame();
    EXPECT_TRUE(r.pressed);
    EXPECT_FALSE(r.released);
    EXPECT_TRUE(r.held);
    r = Frame();
    EXPECT_FALSE(r.pressed);
    EXPECT_TRUE(r.released);
    EXPECT_FALSE(r.held);
}

TEST_F(SdlBackendTest, LosingTheFocusOrMinimisingCancelsTheTouch)
{
    // All three passes use the same application, so each must leave the pointer free for finger 7
    // to press again.
    for (const Uint8 windowEvent : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        Finger(SDL_FINGERDOWN, 7, 0.25f, 0.5f);
        EXPECT_TRUE(Frame().held);
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = windowEvent;
        Push(event);
        const Reading r = Frame();
        EXPECT_FALSE(r.held) << int(windowEvent);
        EXPECT_FALSE(r.released) << "a cancel is no release: " << int(windowEvent);
        EXPECT_TRUE(Pointer::Primary().WasCancelledThisFrame()) << int(windowEvent);
        // The finger's own late lift ends nothing more.
        Finger(SDL_FINGERUP, 7, 0.25f, 0.5f);
        EXPECT_FALSE(Frame().released) << int(windowEvent);
    }
}

TEST_F(SdlBackendTest, MadeUpMouseEventsAndOtherButtonsAreIgnored)
{
    MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);
    const Reading r = Frame();
    EXPECT_FALSE(r.pressed);
    EXPECT_FALSE(r.held);
}

TEST_F(SdlBackendTest, ClosingTheWindowEndsTheRun)
{
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // A quit event shows as a false result from the frame that handles it.
    EXPECT_FALSE(app.RunFrame());
}

TEST_F(SdlBackendTest, AScriptTakesThePointerFromTheMouse)
{
    PointerScript script;
    // The first argument is the frame number: the press falls in the first frame run below, the
    // release in the second.
    script.PressAt(1, {30, 40});
    script.ReleaseAt(2);
    backend.SetScript(script);
    MouseButton(SDL_MOUSEBUTTONDOWN, 150, 20);
    Reading r = Frame();
    EXPECT_TRUE(r.pressed);
    // The script's position arrives unchanged, with no flip or half-point shift; the mouse press
    // would have given (150.5, 79.5).
    EXPECT_EQ(r.position, glm::vec2(30, 40));
    EXPECT_TRUE(Frame().released);
}

TEST(SdlPointerInputTest, HighDensityDisplaysReportPixelsNotPoints)
{
    struct Case {
        glm::ivec2 window, drawable;
        int x, y;
        glm::vec2 expected;
    };
    // The point's centre is flipped in window points, then scaled to pixels. In the second case
    // the scale is 2: (10 + 0.5) × 2 = 21 and (50 − 10.5) × 2 = 79. In the third it is 3: 99.5 × 3
    // = 298.5 and 0.5 × 3 = 1.5.
    const Case cases[] = {
        {{100, 50}, {100, 50}, 0, 0, {0.5f, 49.5f}},
        {{100, 50}, {200, 100}, 10, 10, {21.0f, 79.0f}},
        {{100, 50}, {300, 150}, 99, 49, {298.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        // A new input for each case, since the press is never released and would otherwise carry
        // over.
        SdlPointerInput input;
        input.SetSurface(c.window, c.drawable);
        SDL_Event event{};
        event.button.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = c.x;
        event.button.y = c.y;
        EXPECT_TRUE(input.Handle(event));
        const PointerSample sample = input.TakeSample();
        EXPECT_EQ(sample.position, c.expected) << c.drawable.x;
        EXPECT_EQ(sample.Presses(), 1);
        EXPECT_EQ(input.TakeSample().Presses(), 0) << "counts start again after each sample";
    }
}

TEST(SdlPointerInputTest, WheelNotchesAndTrackpadScrollsAddUpToTheSample)
{
    SdlPointerInput input;
    // Fills only the precise fractions, not the whole-notch fields, and passes on whether the
    // input accepted the event.
    const auto wheel = [&input](float x, float y, Uint32 which) {
        SDL_Event event{};
        event.wheel.type = SDL_MOUSEWHEEL;
        event.wheel.which = which;
        event.wheel.preciseX = x;
        event.wheel.preciseY = y;
        return input.Handle(event);
    };
    EXPECT_TRUE(wheel(0.0f, 1.0f, 0));
    EXPECT_TRUE(wheel(0.25f, -0.5f, 0));
    EXPECT_FALSE(wheel(0.0f, 4.0f, SDL_TOUCH_MOUSEID)) << "made up from a touch";
    // The two accepted turns add up per axis: 0 + 0.25 across and 1 − 0.5 = 0.5 up; the refused 4
    // leaves no trace.
    EXPECT_EQ(input.TakeSample().wheel, glm::vec2(0.25f, 0.5f));
    EXPECT_EQ(input.TakeSample().wheel, glm::vec2(0.0f, 0.0f)) << "a turn is reported once";
}

} // namespace
} // namespace Tarnwick::Engine
