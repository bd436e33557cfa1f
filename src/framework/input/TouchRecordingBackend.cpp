#include "framework/input/TouchRecordingBackend.h"

#include "engine/platform/Screen.h"
#include "framework/input/TouchSessionRecording.h"

namespace Tarnwick::Framework {

TouchRecordingBackend::TouchRecordingBackend(Engine::PlatformBackend& platform, TouchSessionRecording& recording)
    : _platform(platform), _recording(recording)
{
}

Engine::PlatformBackend::FrameInput TouchRecordingBackend::BeginFrame(int targetFrameRate)
{
    const FrameInput input = _platform.BeginFrame(targetFrameRate);
    if (input.quit) {
        return input;
    }
    // The frame loop keeps the screen size it had when the platform reports none.
    const bool sized = input.screenSize.x > 0 && input.screenSize.y > 0;
    const glm::ivec2 screen = sized ? input.screenSize : glm::ivec2(Engine::Screen::GetWidth(), Engine::Screen::GetHeight());
    // The clock advances by the frame time as a float; that float is what a replay must give it.
    _recording.AddFrame(static_cast<float>(input.deltaSeconds), screen);
    _recording.AddWheelTurn(input.pointer.wheel);
    return input;
}

} // namespace Tarnwick::Framework
