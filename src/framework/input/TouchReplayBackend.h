#pragma once

#include "engine/input/PointerSample.h"
#include "engine/platform/PlatformBackend.h"

namespace Tarnwick::Framework {

class TouchSessionRecording;

// Plays a recorded session's frames on another backend. Each frame takes the recorded frame time,
// screen size and wheel turn, and the primary pointer is rebuilt from the recorded touch sample, so that the
// touch driver, buttons and anything else that reads the pointer see the session's touches in the
// same frames and at the same moment of the frame as when they were recorded.
//
// The platform still paces the frames, shows them and can end the run; its own pointer, clock and
// screen size are ignored until the recording's last frame has been played. After that its frames
// pass through unchanged: the game goes on with live input.
class TouchReplayBackend final : public Engine::PlatformBackend {
public:
    // Both must outlive the backend; the recording must pass TouchSessionRecording::Check.
    TouchReplayBackend(Engine::PlatformBackend& platform, const TouchSessionRecording& recording);

    FrameInput BeginFrame(int targetFrameRate) override;
    void EndFrame() override { _platform.EndFrame(); }
    void Vibrate(int milliseconds) override { _platform.Vibrate(milliseconds); }

    // Recorded frames given to the game so far.
    int FramesPlayed() const { return _framesPlayed; }
    bool Finished() const;

private:
    // The pointer that TouchState::FromInput reads back as the recorded sample of `frame`.
    Engine::PointerSample PointerOf(int frame) const;

    Engine::PlatformBackend& _platform;
    const TouchSessionRecording& _recording;
    int _framesPlayed = 0;
};

} // namespace Tarnwick::Framework
