/*
 * Replaces what the wrapped platform reports with recorded values, one recorded frame for each
 * frame begun. The counter _framesPlayed selects the frame time, the screen size and the touch
 * sample together, which is why the recording needs exactly one sample per frame time. The pointer
 * is rebuilt from that sample and, for a press, from the one after it.
 */
#include "framework/input/TouchReplayBackend.h"

#include "framework/input/TouchSessionRecording.h"
#include "framework/input/TouchState.h"

#include <cstddef>
#include <vector>

namespace Tarnwick::Framework {

TouchReplayBackend::TouchReplayBackend(Engine::PlatformBackend& platform, const TouchSessionRecording& recording)
    : _platform(platform), _recording(recording)
{
}

bool TouchReplayBackend::Finished() const
{
    return _framesPlayed >= _recording.FrameCount();
}

Engine::PlatformBackend::FrameInput TouchReplayBackend::BeginFrame(int targetFrameRate)
{
    FrameInput input = _platform.BeginFrame(targetFrameRate);
    // The platform is asked first, so it can end the run at any point; a quit frame uses up no
    // recorded frame, just as none was recorded for it.
    if (input.quit || Finished()) {
        return input;
    }
    const int frame = ++_framesPlayed;
    input.deltaSeconds = _recording.FrameSecondsOf(frame);
    input.screenSize = _recording.ScreenSizeOf(frame);
    input.pointer = PointerOf(frame);
    return input;
}

Engine::PointerSample TouchReplayBackend::PointerOf(int frame) const
{
    const std::vector<TouchState>& states = _recording.TouchStates();
    const TouchState& sample = states[static_cast<std::size_t>(frame - 1)];
    Engine::PointerSample pointer;
    pointer.position = sample.GetMousePosition();
    switch (sample.state) {
    case TouchState::State::DOWN: {
        pointer.presses = 1;
        // A press that the next frame does not see held or lifted was a tap that began and ended
        // within this frame.
        const bool last = static_cast<std::size_t>(frame) >= states.size();
        // Frames count from 1, so index `frame` is already the next sample. DOWN then TOUCHING
        // gives a held press with no release; DOWN then UP or another DOWN gives one press and one
        // release in this frame. A press in the last frame counts as held.
        const TouchState::State next = last ? TouchState::State::TOUCHING : states[static_cast<std::size_t>(frame)].state;
        const bool held = next == TouchState::State::TOUCHING || next == TouchState::State::RELEASED;
        pointer.down = held;
        pointer.releases = held ? 0 : 1;
        break;
    }
    case TouchState::State::TOUCHING:
        pointer.down = true;
        break;
    case TouchState::State::RELEASED:
        pointer.releases = 1;
        break;
    case TouchState::State::UP:
        break;
    }
    return pointer;
}

} // namespace Tarnwick::Framework
