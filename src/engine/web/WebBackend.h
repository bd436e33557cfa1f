#pragma once

#include "engine/input/PointerTracker.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/web/WebAudioOutput.h"

#include <emscripten/html5.h>
#include <glm/vec2.hpp>

#include <functional>
#include <span>
#include <string>

namespace Tarnwick::Engine {

// The browser platform (web builds only): the page's canvas with a WebGL 1 context, drawn at the
// device's pixel density; touches and the mouse feeding the primary pointer (see PointerTracker:
// the first finger down is the pointer, further fingers are ignored); the browser's vibrate call
// where there is one; the browser's language; frames on the browser's animation frames.
//
// The canvas is sized by the page (CSS); before each frame its drawing buffer is set to its CSS
// size times the device pixel ratio, which follows resizes, orientation changes and zoom. Event
// coordinates are CSS pixels from the canvas's top left; the pointer gets drawing-buffer pixels
// from the bottom left. Touch and mouse callbacks report the events as handled, so the browser
// neither scrolls, zooms nor makes mouse events up from touches. A touchcancel or pointercancel,
// the window losing the focus and the page being hidden cancel the touch that holds the pointer
// (see PointerTransition): a drag in progress is put back, not dropped. Wheel events (a mouse
// wheel, a trackpad's two-finger scroll) on the canvas turn the pointer's wheel (WheelDelta).
//
// Construction creates the context and listens to the canvas; it throws std::runtime_error when
// the canvas has no WebGL 1. One backend at a time. Single-threaded: everything runs on the
// page's main thread.
class WebBackend final : public PlatformBackend {
public:
    explicit WebBackend(std::string canvasSelector = "#canvas");
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;
    ~WebBackend() override;

    // Resizes the drawing buffer to the canvas and reports the time since the previous animation
    // frame and the pointer.
    FrameInput BeginFrame(int targetFrameRate) override;
    // The browser shows the frame when the animation frame callback returns.
    void EndFrame() override {}
    void Vibrate(int milliseconds) override;
    // navigator.vibrate with the pattern, where the browser has it.
    void VibratePattern(std::span<const int> pattern) override;
    // navigator.language (BrowserNavigator::Language).
    std::string LanguageCode() const override;

    // Calls `frame` on the browser's animation frames until it returns false, skipping animation
    // frames that come sooner than `targetFrameRate` asks (none skipped when it is 0 or less).
    // Returns at once: the browser calls back after the caller has returned to it.
    void RunOnAnimationFrames(std::function<bool()> frame, std::function<int()> targetFrameRate);

    // The drawing buffer's size in pixels.
    glm::ivec2 CanvasSize() const { return _size; }
    double DevicePixelRatio() const { return _pixelRatio; }

    // Sound through the page's Web Audio, from the player's first touch or click on (see
    // WebAudioOutput).
    AudioOutput* GetAudioOutput() override { return &_audio; }

    // Longest frame time reported: a tab in the background gets no animation frames, and coming
    // back is not one huge step of the game's clock.
    static constexpr double maximumDeltaSeconds = 0.25;

private:
    static EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static EM_BOOL OnAnimationFrame(double milliseconds, void* self);
    static EM_BOOL OnBlur(int type, const EmscriptenFocusEvent* event, void* self);
    static EM_BOOL OnVisibilityChange(int type, const EmscriptenVisibilityChangeEvent* event, void* self);
    void ListenToPointerCancels(bool listen);
    // The mouse and pen pointercancel events since the last call.
    static int TakePointerCancels();

    void FitCanvas();
    glm::vec2 FromCss(long x, long y) const;
    void Listen(bool listen);

    std::string _selector;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = 0;
    PointerTracker _pointer;
    glm::ivec2 _size{1, 1};
    glm::dvec2 _cssSize{1.0, 1.0};
    double _pixelRatio = 1.0;
    double _frameMilliseconds = -1.0;     // the animation frame being run
    double _lastFrameMilliseconds = -1.0; // the one before, or -1 before the first
    std::function<bool()> _frame;
    std::function<int()> _targetFrameRate;
    WebAudioOutput _audio;
};

} // namespace Tarnwick::Engine
