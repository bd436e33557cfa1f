#pragma once

#include "engine/input/PointerScript.h"
#include "engine/platform/PlatformBackend.h"
#include "engine/sdl/SdlAudioOutput.h"
#include "engine/sdl/SdlPointerInput.h"
#include "engine/sdl/SdlWindowOptions.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

namespace Tarnwick::Engine {

// The native platform: an SDL2 window with an OpenGL ES 2.0 context, the mouse and touch
// feeding the primary pointer, the drawable size in pixels as the screen size (so high-density
// displays draw at full resolution), vsync and the game's target frame rate, and the window's
// close button as the end of the run.
//
// Construction initialises SDL's video and opens the window; it throws std::runtime_error with
// SDL's reason when it cannot (no display, no GL ES 2). One backend at a time.
class SdlBackend final : public PlatformBackend {
public:
    explicit SdlBackend(const SdlWindowOptions& options = {});
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;
    ~SdlBackend() override;

    // Polls the window's events, waits for the target frame rate and reports the frame.
    FrameInput BeginFrame(int targetFrameRate) override;
    // Shows the drawn frame.
    void EndFrame() override;

    // Opens the default sound device for GetAudioOutput; without one (no device, no sound
    // server) logs a warning, returns false and the game plays silent.
    bool OpenAudio();
    AudioOutput* GetAudioOutput() override { return _audio.get(); }

    // From now on the pointer follows the script (frames counted from the next one as 1) and the
    // mouse and touches are ignored.
    void SetScript(PointerScript script);

    glm::ivec2 DrawableSize() const;
    // The SDL video driver in use ("x11", "wayland", "offscreen" ...).
    std::string VideoDriver() const;

    // Longest frame time reported: a stall (a dragged window, a debugger) does not become one
    // huge step of the game's clock.
    static constexpr double maximumDeltaSeconds = 0.25;

private:
    void PollEvents(FrameInput& input);
    void WaitForFrameRate(int targetFrameRate);
    double SecondsSince(Uint64 counter) const;

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    SdlPointerInput _pointer;
    std::optional<PointerScript> _script;
    int _scriptFrame = 0;
    Uint64 _frequency = 1;
    Uint64 _frameStart = 0; // when the current frame began
    std::unique_ptr<SdlAudioOutput> _audio;
};

} // namespace Tarnwick::Engine
