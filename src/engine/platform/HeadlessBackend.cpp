/*
 * Feeds the frame loop from a script and a virtual clock instead of a window. The script methods
 * store steps by frame number, and BeginFrame plays those of the frame it begins, moving the sound
 * output by the same time step.
 */
#include "engine/platform/HeadlessBackend.h"

namespace Tarnwick::Engine {

HeadlessBackend::HeadlessBackend(glm::ivec2 screenSize, double frameSeconds)
    : _screenSize(screenSize), _frameSeconds(frameSeconds)
{
}

void HeadlessBackend::PressAt(int frame, glm::vec2 position)
{
    _script.PressAt(frame, position);
}

void HeadlessBackend::MoveTo(int frame, glm::vec2 position)
{
    _script.MoveTo(frame, position);
}

void HeadlessBackend::ReleaseAt(int frame)
{
    _script.ReleaseAt(frame);
}

void HeadlessBackend::CancelAt(int frame)
{
    _script.CancelAt(frame);
}

void HeadlessBackend::WheelAt(int frame, glm::vec2 steps)
{
    _script.WheelAt(frame, steps);
}

PlatformBackend::FrameInput HeadlessBackend::BeginFrame(int targetFrameRate)
{
    // Counted before use, so the first frame is 1 and matches the script's numbering.
    ++_frame;
    FrameInput input;
    input.deltaSeconds = targetFrameRate > 0 ? 1.0 / targetFrameRate : _frameSeconds;
    input.screenSize = _screenSize;
    // QuitAt(5) lets four frames run; the request then stays on for later calls. The initial -1
    // never quits.
    input.quit = _quitFrame > 0 && _frame >= _quitFrame;
    _script.Play(_frame, input.pointer);
    _audio.Advance(input.deltaSeconds);
    return input;
}

void HeadlessBackend::VibratePattern(std::span<const int> pattern)
{
    _vibrationPatterns.emplace_back(pattern.begin(), pattern.end());
}

} // namespace Tarnwick::Engine
