#pragma once

#include "engine/platform/PlatformBackend.h"

namespace Tarnwick::Framework {

class TouchSessionRecording;

// Runs a game on another backend and writes what each frame saw of the platform into a
// recording: the time the frame covered, as the game's clock takes it, the screen size and the
// wheel's turn.
// Frames the platform ends (quit) are not frames of the session and are left out. The touch
// samples themselves are recorded by a TouchStateRecorder (see TouchSession).
class TouchRecordingBackend final : public Engine::PlatformBackend {
public:
    // Both must outlive the backend.
    TouchRecordingBackend(Engine::PlatformBackend& platform, TouchSessionRecording& recording);

    FrameInput BeginFrame(int targetFrameRate) override;
    void EndFrame() override { _platform.EndFrame(); }
    void Vibrate(int milliseconds) override { _platform.Vibrate(milliseconds); }

private:
    Engine::PlatformBackend& _platform;
    TouchSessionRecording& _recording;
};

} // namespace Tarnwick::Framework
