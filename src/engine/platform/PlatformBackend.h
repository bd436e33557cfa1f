#pragma once

#include "engine/input/PointerSample.h"
#include "engine/platform/PlatformLanguage.h"

#include <glm/vec2.hpp>

#include <span>
#include <string>

namespace Tarnwick::Engine {

class AudioOutput;

// What the frame loop asks of the platform it runs on: a clock, the primary pointer, the screen
// and a place to show the frame. The headless backend scripts all of them for tests and the
// command-line tool; the desktop and web backends read them from the window.
class PlatformBackend {
public:
    // What the platform saw since the previous frame.
    struct FrameInput {
        double deltaSeconds = 0.0; // real time since the previous frame
        PointerSample pointer;
        glm::ivec2 screenSize{0, 0}; // pixels
        bool quit = false;           // the player closed the window
    };

    virtual ~PlatformBackend() = default;

    // Where the game's sound goes; nullptr on a platform without sound (or whose device did not open).
    virtual AudioOutput* GetAudioOutput() { return nullptr; }

    // Waits as the platform needs (a vsync, the target frame rate) and reports what happened.
    // `targetFrameRate` is the game's wish (-1: as fast as the platform goes).
    virtual FrameInput BeginFrame(int targetFrameRate) = 0;
    // The frame is drawn; show it.
    virtual void EndFrame() {}
    // Shakes the device for about `milliseconds` where it can (a phone's browser); platforms
    // without a vibrator ignore it.
    virtual void Vibrate(int milliseconds) { static_cast<void>(milliseconds); }
    // Plays a vibration pattern where it can: milliseconds of vibration and of pause in turn,
    // beginning with vibration. Platforms without a vibrator ignore it.
    virtual void VibratePattern(std::span<const int> pattern) { static_cast<void>(pattern); }
    // The language the player's platform is set to (see PlatformLanguage), or empty when it
    // tells none. Natively: the desktop's locale environment.
    virtual std::string LanguageCode() const { return PlatformLanguage::FromEnvironment(); }
};

} // namespace Tarnwick::Engine
