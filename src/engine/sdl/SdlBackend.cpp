/*
 * Opens an SDL window with an OpenGL ES 2.0 context and drives the frame cycle on it. BeginFrame
 * waits for the target rate, measures the time passed, reads the drawable size, drains SDL's
 * events and returns all of it as one FrameInput; EndFrame shows what was drawn. _frameStart links
 * the pacing and the measuring: both count from the start of the previous frame. Pointer input
 * comes from the live events or, once SetScript was called, from the script. Audio is optional and
 * opened separately.
 */
#include "engine/sdl/SdlBackend.h"

#include "engine/log/DebugLog.h"

#include <algorithm>
#include <stdexcept>

namespace Tarnwick::Engine {

namespace {
[[noreturn]] void Fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void RequestGlEs2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}
} // namespace

SdlBackend::SdlBackend(const SdlWindowOptions& options)
{
    // The pointer comes from real mouse and touch events only, never from one made up from the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // GL ES through EGL on X11 too, where the ES entry points are sure to reach the context.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Fail("cannot start SDL's video");
    }
    // SDL applies GL attributes to windows created afterwards, so this must come before
    // SDL_CreateWindow.
    RequestGlEs2();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.size.x,
                               options.size.y, flags);
    if (_window == nullptr) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("cannot open a window");
    }
    _context = SDL_GL_CreateContext(_window);
    // A constructor that throws gets no destructor call, so each failure path undoes the earlier
    // steps itself, in reverse order.
    if (_context == nullptr) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        Fail("cannot create an OpenGL ES 2.0 context");
    }
    // Adaptive vsync where there is one, plain vsync otherwise; no vsync is no error.
    if (options.vsync && SDL_GL_SetSwapInterval(-1) != 0) {
        SDL_GL_SetSwapInterval(1);
    } else if (!options.vsync) {
        SDL_GL_SetSwapInterval(0);
    }
    _frequency = SDL_GetPerformanceFrequency();
    // Gives the first BeginFrame a starting point for its wait and its delta.
    _frameStart = SDL_GetPerformanceCounter();
}

SdlBackend::~SdlBackend()
{
    _audio.reset(); // before SDL_Quit, which would close the device under it
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

bool SdlBackend::OpenAudio()
{
    // A repeated call keeps the open device. After a failure _audio is still null, so a later call
    // tries again.
    if (_audio != nullptr) {
        return true;
    }
    try {
        _audio = std::make_unique<SdlAudioOutput>();
        return true;
    } catch (const std::exception& failure) {
        DebugLog::LogWarning(std::string("the game plays without sound: ") + failure.what());
        return false;
    }
}

void SdlBackend::SetScript(PointerScript script)
{
    _script = std::move(script);
    // Restarts the count, so a new script begins at its first frame even if another was playing.
    _scriptFrame = 0;
}

glm::ivec2 SdlBackend::DrawableSize() const
{
    // Measured in pixels, which on a high-DPI display can be more than the window size SDL
    // reports.
    glm::ivec2 size{0, 0};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

std::string SdlBackend::VideoDriver() const
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr ? driver : "";
}

double SdlBackend::SecondsSince(Uint64 counter) const
{
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) / static_cast<double>(_frequency);
}

void SdlBackend::WaitForFrameRate(int targetFrameRate)
{
    // Zero or a negative target means no limit, and it also keeps the division below from dividing
    // by zero.
    if (targetFrameRate <= 0) {
        return;
    }
    const double frameSeconds = 1.0 / targetFrameRate;
    const double left = frameSeconds - SecondsSince(_frameStart);
    // At 60 frames per second a frame lasts 16.67 ms; if 10 ms have passed, 6.67 are left and the
    // cast makes that a delay of 6. Below 1 ms the wait is skipped.
    if (left > 0.001) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

void SdlBackend::PollEvents(FrameInput& input)
{
    glm::ivec2 windowSize{0, 0};
    SDL_GetWindowSize(_window, &windowSize.x, &windowSize.y);
    // Needs input.screenSize, so BeginFrame fills it in before calling PollEvents, and the sizes
    // are set before any event is handled.
    _pointer.SetSurface(windowSize, input.screenSize);
    SDL_Event event;
    // Empties the whole queue each frame; a quit event sets the flag but does not end the loop.
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT ||
            (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE)) {
            input.quit = true;
        }
        _pointer.Handle(event);
    }
}

PlatformBackend::FrameInput SdlBackend::BeginFrame(int targetFrameRate)
{
    // Waiting comes before the clock is read, so the delta includes the wait.
    WaitForFrameRate(targetFrameRate);
    const Uint64 now = SDL_GetPerformanceCounter();
    FrameInput input;
    // After a long stall the delta is capped at maximumDeltaSeconds. _frameStart still moves to
    // now, so the excess is dropped and not carried into the next frame.
    input.deltaSeconds = std::min(static_cast<double>(now - _frameStart) / static_cast<double>(_frequency),
                                  maximumDeltaSeconds);
    _frameStart = now;
    input.screenSize = DrawableSize();
    PollEvents(input);
    // Taken every frame, even when a script supplies the pointer and this sample goes unused.
    PointerSample live = _pointer.TakeSample();
    if (_script.has_value()) {
        // Incremented first, so the script's first frame is number 1.
        _script->Play(++_scriptFrame, input.pointer);
    } else {
        input.pointer = live;
    }
    return input;
}

void SdlBackend::EndFrame()
{
    // With vsync on, this call may block until the display is ready.
    SDL_GL_SwapWindow(_window);
}

} // namespace Tarnwick::Engine
