/*
 * Lays recorded frames over the frames of a live platform. Each BeginFrame first runs the
 * platform's own, then overwrites the time, screen size and pointer with those of the next
 * recorded frame until none are left. The pointer is rebuilt from a single touch state per frame,
 * which for a press means looking one sample ahead.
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
    // A quitting frame returns before the counter moves, so it uses up no recorded frame.
    if (input.quit || Finished()) {
        return input;
    }
    // Frames count from 1: the first call plays frame 1, whose touch sample is at index 0.
    const int frame = ++_framesPlayed;
    input.deltaSeconds = _recording.FrameSecondsOf(frame);
    input.screenSize = _recording.ScreenSizeOf(frame);
    input.pointer = PointerOf(frame);
    // Set after PointerOf, which returns a whole new sample without a wheel turn and would
    // otherwise overwrite it.
    input.pointer.wheel = _recording.WheelTurnOf(frame);
    return input;
}

Engine::PointerSample TouchReplayBackend::PointerOf(int frame) const
{
    const std::vector<TouchState>& states = _recording.TouchStates();
    // The index is not checked here; it holds because Check demands as many touch samples as frame
    // times.
    const TouchState& sample = states[static_cast<std::size_t>(frame - 1)];
    Engine::PointerSample pointer;
    pointer.position = sample.GetMousePosition();
    switch (sample.state) {
    case TouchState::State::DOWN: {
        pointer.Add(Engine::PointerTransition::Kind::Press, pointer.position);
        // A press that the next frame does not see held or ended was a tap that began and ended
        // within this frame (recorded before each transition had a frame of its own).
        const bool last = static_cast<std::size_t>(frame) >= states.size();
        // With frame counting from 1, index `frame` is the sample after this one. A press in the
        // very last sample has no successor and counts as held.
        const TouchState::State next = last ? TouchState::State::TOUCHING : states[static_cast<std::size_t>(frame)].state;
        const bool held = next == TouchState::State::TOUCHING || next == TouchState::State::RELEASED ||
                          next == TouchState::State::CANCELLED;
        // DOWN then TOUCHING gives a press with the pointer down; DOWN then UP, or DOWN then
        // another DOWN, gives a press and a release in the same frame with the pointer up.
        pointer.down = held;
        if (!held) {
            pointer.Add(Engine::PointerTransition::Kind::Release, pointer.position);
        }
        break;
    }
    case TouchState::State::TOUCHING:
        pointer.down = true;
        break;
    case TouchState::State::RELEASED:
        pointer.Add(Engine::PointerTransition::Kind::Release, pointer.position);
        break;
    case TouchState::State::CANCELLED:
        pointer.Add(Engine::PointerTransition::Kind::Cancel, pointer.position);
        break;
    case TouchState::State::UP:
        break;
    }
    return pointer;
}

} // namespace Tarnwick::Framework
