/*
 * Ties the engine's frame and pointer input to a page's canvas through Emscripten's HTML5 calls.
 * Browser events arrive between frames and go straight into `_pointer`, except mouse and pen
 * cancels, which are counted on the JavaScript side. OnAnimationFrame decides whether a browser
 * frame is due, stores its timestamp and runs the stored frame function; BeginFrame turns the last
 * two timestamps into a delta, refits the canvas and takes the pointer sample. Event positions are
 * converted with the sizes FitCanvas stored last, so it has to run before listening starts.
 */
#include "engine/web/WebBackend.h"

#include "engine/input/WheelDelta.h"
#include "engine/web/BrowserNavigator.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Tarnwick::Engine {

namespace {
constexpr int kLeftButton = 0;
// An animation frame this much early still counts as due, so that a 60 Hz target on a 60 Hz
// display skips nothing when the browser's timestamps jitter.
constexpr double kFrameSlackMilliseconds = 2.0;

// The backend whose animation frame loop runs; a loop outliving its backend stops at its next call.
WebBackend* runningBackend = nullptr;
} // namespace

// Counts the mouse's and pen's pointercancel events on the canvas (a touch's come with a
// touchcancel), for the next frame to take.
EM_JS(void, tarnwick_listen_to_pointer_cancels, (const char* selector, int listen), {
    const canvas = document.querySelector(UTF8ToString(selector));
    if (listen) {
        Module.tarnwickPointerCancels = 0;
        // Kept on Module because removeEventListener only removes the very function object that
        // was added.
        Module.tarnwickOnPointerCancel = (event) => {
            if (event.pointerType !== "touch") {
                Module.tarnwickPointerCancels += 1;
            }
        };
        if (canvas) {
            canvas.addEventListener("pointercancel", Module.tarnwickOnPointerCancel);
        }
    } else if (Module.tarnwickOnPointerCancel) {
        if (canvas) {
            canvas.removeEventListener("pointercancel", Module.tarnwickOnPointerCancel);
        }
        Module.tarnwickOnPointerCancel = null;
    }
});

// Reads and zeroes the count in one step, so each cancel is taken once. `| 0` turns an undefined
// count into 0.
EM_JS(int, tarnwick_take_pointer_cancels, (), {
    const count = Module.tarnwickPointerCancels | 0;
    Module.tarnwickPointerCancels = 0;
    return count;
});

WebBackend::WebBackend(std::string canvasSelector) : _selector(std::move(canvasSelector))
{
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_TRUE;
    _context = emscripten_webgl_create_context(_selector.c_str(), &attributes);
    // Emscripten gives zero or a negative error code on failure. Throwing here skips the
    // destructor, which is harmless as no callback has been registered on this object yet.
    if (_context <= 0) {
        throw std::runtime_error("the canvas \"" + _selector + "\" has no WebGL 1 (error " + std::to_string(_context) + ")");
    }
    emscripten_webgl_make_context_current(_context);
    FitCanvas();
    Listen(true);
}

WebBackend::~WebBackend()
{
    // A frame call already requested may still come with this address; clearing the pointer lets
    // OnAnimationFrame turn it away by comparison, without touching the destroyed object.
    if (runningBackend == this) {
        runningBackend = nullptr;
    }
    Listen(false);
    emscripten_webgl_destroy_context(_context);
}

// Registers or removes all callbacks through one list: setting a null callback takes the earlier
// one off. An event added here is therefore also unhooked by the destructor, which matters because
// each callback holds a raw `this`.
void WebBackend::Listen(bool listen)
{
    const char* canvas = _selector.c_str();
    const auto touch = listen ? &WebBackend::OnTouch : nullptr;
    const auto mouse = listen ? &WebBackend::OnMouse : nullptr;
    // The setters are macros over the threaded forms; everything runs on the calling thread.
    emscripten_set_touchstart_callback(canvas, this, EM_FALSE, touch);
    emscripten_set_touchmove_callback(canvas, this, EM_FALSE, touch);
    emscripten_set_touchend_callback(canvas, this, EM_FALSE, touch);
    emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, touch);
    emscripten_set_mousedown_callback(canvas, this, EM_FALSE, mouse);
    emscripten_set_mousemove_callback(canvas, this, EM_FALSE, mouse);
    emscripten_set_mouseup_callback(canvas, this, EM_FALSE, mouse);
    emscripten_set_wheel_callback(canvas, this, EM_FALSE, listen ? &WebBackend::OnWheel : nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, listen ? &WebBackend::OnBlur : nullptr);
    emscripten_set_visibilitychange_callback(this, EM_FALSE, listen ? &WebBackend::OnVisibilityChange : nullptr);
    ListenToPointerCancels(listen);
}

void WebBackend::ListenToPointerCancels(bool listen)
{
    // Emscripten's HTML5 API has no pointer events. A touch's pointercancel comes with a
    // touchcancel, which cancels it in OnTouch; a mouse's or a pen's is only counted here and
    // taken at the next frame.
    tarnwick_listen_to_pointer_cancels(_selector.c_str(), listen ? 1 : 0);
}

int WebBackend::TakePointerCancels()
{
    return tarnwick_take_pointer_cancels();
}

EM_BOOL WebBackend::OnBlur(int, const EmscriptenFocusEvent*, void* self)
{
    static_cast<WebBackend*>(self)->_pointer.Cancel();
    return EM_FALSE;
}

EM_BOOL WebBackend::OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* self)
{
    // Only hiding cancels; the same event also fires when the page becomes visible again.
    if (event->hidden) {
        static_cast<WebBackend*>(self)->_pointer.Cancel();
    }
    return EM_FALSE;
}

// Derives the drawing buffer's size from the canvas's CSS size: 360 x 640 at a ratio of 3 gives
// 1080 x 1920. The lower bounds keep a collapsed or hidden canvas from giving a zero size, by
// which FromCss would divide.
void WebBackend::FitCanvas()
{
    double width = 0.0;
    double height = 0.0;
    emscripten_get_element_css_size(_selector.c_str(), &width, &height);
    _pixelRatio = std::max(emscripten_get_device_pixel_ratio(), 0.1);
    _cssSize = glm::dvec2(std::max(width, 1.0), std::max(height, 1.0));
    const glm::ivec2 size(std::max(1, static_cast<int>(std::lround(_cssSize.x * _pixelRatio))),
                          std::max(1, static_cast<int>(std::lround(_cssSize.y * _pixelRatio))));
    // Setting a canvas's size clears its drawing buffer even when the numbers stay the same, so it
    // is set only on a change.
    if (size != _size) {
        _size = size;
        emscripten_set_canvas_element_size(_selector.c_str(), _size.x, _size.y);
    }
}

// Scales by the real ratio of buffer to CSS size rather than `_pixelRatio`, so the rounding in
// FitCanvas is included and the canvas's far edge maps to the buffer's edge. With 640 CSS pixels
// over 1920, y = 100 from the top becomes 1920 - 300 = 1620 from the bottom.
glm::vec2 WebBackend::FromCss(long x, long y) const
{
    const glm::dvec2 scale = glm::dvec2(_size) / _cssSize;
    return glm::vec2(static_cast<float>(static_cast<double>(x) * scale.x),
                     static_cast<float>(static_cast<double>(_size.y) - static_cast<double>(y) * scale.y));
}

EM_BOOL WebBackend::OnTouch(int type, const EmscriptenTouchEvent* event, void* self)
{
    auto& backend = *static_cast<WebBackend*>(self);
    for (int index = 0; index < event->numTouches; ++index) {
        const EmscriptenTouchPoint& touch = event->touches[index];
        // The list also holds fingers that are merely resting on the screen; only those this event
        // is about are passed on.
        if (!touch.isChanged) {
            continue;
        }
        const glm::vec2 position = backend.FromCss(touch.targetX, touch.targetY);
        switch (type) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            backend._pointer.TouchDown(touch.identifier, position);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            backend._pointer.TouchMove(touch.identifier, position);
            break;
        case EMSCRIPTEN_EVENT_TOUCHCANCEL:
            backend._pointer.TouchCancel(touch.identifier, position);
            break;
        default: // touchend
            backend._pointer.TouchUp(touch.identifier, position);
            break;
        }
    }
    return EM_TRUE;
}

EM_BOOL WebBackend::OnMouse(int type, const EmscriptenMouseEvent* event, void* self)
{
    auto& backend = *static_cast<WebBackend*>(self);
    const glm::vec2 position = backend.FromCss(event->targetX, event->targetY);
    // Moves count whichever button is held, while presses and releases of other buttons are
    // ignored.
    if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
        backend._pointer.MouseMove(position);
    } else if (event->button == kLeftButton && type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
        backend._pointer.MouseDown(position);
    } else if (event->button == kLeftButton && type == EMSCRIPTEN_EVENT_MOUSEUP) {
        backend._pointer.MouseUp(position);
    }
    return EM_TRUE;
}

EM_BOOL WebBackend::OnWheel(int, const EmscriptenWheelEvent* event, void* self)
{
    // A trackpad's two-finger scroll arrives as wheel events too. Handled here, the page itself
    // does not scroll or zoom.
    static_cast<WebBackend*>(self)->_pointer.Wheel(WheelDelta::FromDom(event->deltaX, event->deltaY, event->deltaMode));
    return EM_TRUE;
}

void WebBackend::Vibrate(int milliseconds)
{
    // Browsers without the vibrate call (desktops, some phones) report it unsupported: nothing to do.
    emscripten_vibrate(milliseconds);
}

void WebBackend::VibratePattern(std::span<const int> pattern)
{
    BrowserNavigator::Vibrate(pattern);
}

std::string WebBackend::LanguageCode() const
{
    return BrowserNavigator::Language();
}

void WebBackend::RunOnAnimationFrames(std::function<bool()> frame, std::function<int()> targetFrameRate)
{
    _frame = std::move(frame);
    _targetFrameRate = std::move(targetFrameRate);
    runningBackend = this;
    emscripten_request_animation_frame_loop(&WebBackend::OnAnimationFrame, this);
}

EM_BOOL WebBackend::OnAnimationFrame(double milliseconds, void* self)
{
    if (self != runningBackend) {
        return EM_FALSE;
    }
    auto& backend = *static_cast<WebBackend*>(self);
    // Asked anew on every call, so a changed target takes effect at the next animation frame.
    // Without a function, -1 skips nothing.
    const int target = backend._targetFrameRate ? backend._targetFrameRate() : -1;
    // At a target of 30 the limit is 33.3 - 2 = 31.3 ms: on a 60 Hz display the call after 16.7 ms
    // is skipped and the one after 33.3 ms runs. The first frame has no predecessor and always
    // runs.
    if (target > 0 && backend._frameMilliseconds >= 0.0 &&
        milliseconds - backend._frameMilliseconds < 1000.0 / target - kFrameSlackMilliseconds) {
        return EM_TRUE;
    }
    // Moved on only for frames that run, so the next delta also covers the time of the skipped
    // ones.
    backend._lastFrameMilliseconds = backend._frameMilliseconds;
    backend._frameMilliseconds = milliseconds;
    if (backend._frame()) {
        return EM_TRUE;
    }
    runningBackend = nullptr;
    return EM_FALSE;
}

PlatformBackend::FrameInput WebBackend::BeginFrame(int targetFrameRate)
{
    static_cast<void>(targetFrameRate); // the animation frame loop paces the frames
    FrameInput input;
    if (_lastFrameMilliseconds >= 0.0) {
        // After five seconds in the background the delta is 0.25, not 5.
        input.deltaSeconds = std::clamp((_frameMilliseconds - _lastFrameMilliseconds) / 1000.0, 0.0, maximumDeltaSeconds);
    }
    FitCanvas();
    input.screenSize = _size;
    // Taken before the sample, so a cancel counted since the last frame already applies to this
    // one. Several cancels amount to a single Cancel.
    if (TakePointerCancels() > 0) {
        _pointer.Cancel();
    }
    input.pointer = _pointer.TakeSample();
    return input;
}

} // namespace Tarnwick::Engine
