#include "engine/platform/HeadlessBackend.h"

namespace Tarnwick::Engine {

HeadlessBackend::HeadlessBackend(glm::ivec2 screenSize, double frameSeconds)
    : _screenSize(screenSize), _frameSeconds(frameSeconds)
{
}

void HeadlessBackend::PressAt(int frame, glm::vec2 position)
{
    _script.push_back(Step{frame, Action::Press, position});
}

void HeadlessBackend::MoveTo(int frame, glm::vec2 position)
{
    _script.push_back(Step{frame, Action::Move, position});
}

void HeadlessBackend::ReleaseAt(int frame)
{
    _script.push_back(Step{frame, Action::Release, glm::vec2(0.0f)});
}

PlatformBackend::FrameInput HeadlessBackend::BeginFrame(int targetFrameRate)
{
    ++_frame;
    FrameInput input;
    input.deltaSeconds = targetFrameRate > 0 ? 1.0 / targetFrameRate : _frameSeconds;
    input.screenSize = _screenSize;
    input.quit = _quitFrame > 0 && _frame >= _quitFrame;
    // Steps of this frame, in the order they were scripted.
    for (const Step& step : _script) {
        if (step.frame != _frame) {
            continue;
        }
        switch (step.action) {
        case Action::Press:
            _down = true;
            _position = step.position;
            ++input.pointer.presses;
            break;
        case Action::Move:
            _position = step.position;
            break;
        case Action::Release:
            _down = false;
            ++input.pointer.releases;
            break;
        }
    }
    input.pointer.down = _down;
    input.pointer.position = _position;
    return input;
}

} // namespace Tarnwick::Engine
