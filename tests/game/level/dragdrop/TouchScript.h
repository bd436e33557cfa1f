#pragma once

#include "engine/platform/HeadlessBackend.h"

#include <glm/vec2.hpp>

#include <vector>

namespace Tarnwick::Game::Testing {

// One scripted pointer step, in pixels, for tables of touches.
struct TouchStep {
    enum class Action { Press, Move, Release, Cancel };

    int frame;
    Action action;
    glm::vec2 pixel{0.0f};
};

using TouchScript = std::vector<TouchStep>;

inline TouchStep Press(int frame, glm::vec2 pixel)
{
    return {frame, TouchStep::Action::Press, pixel};
}

inline TouchStep Move(int frame, glm::vec2 pixel)
{
    return {frame, TouchStep::Action::Move, pixel};
}

inline TouchStep Release(int frame)
{
    // The zero pixel is a filler: Play passes just the frame of a release to the backend.
    return {frame, TouchStep::Action::Release, glm::vec2(0.0f)};
}

// The platform takes the touch away (see Engine::PointerTransition).
inline TouchStep Cancel(int frame)
{
    return {frame, TouchStep::Action::Cancel, glm::vec2(0.0f)};
}

// A press at `start` in `frame`, then `ticks` moves of `perTick` pixels in the frames after it.
inline TouchScript Drift(int frame, glm::vec2 start, int ticks, glm::vec2 perTick)
{
    TouchScript script{Press(frame, start)};
    for (int tick = 1; tick <= ticks; ++tick) {
        // Computed from the start each time, so rounding does not add up: from x 100 with 10 per
        // tick, tick 3 gives x 130 in frame + 3.
        script.push_back(Move(frame + tick, start + perTick * static_cast<float>(tick)));
    }
    return script;
}

inline TouchScript Joined(TouchScript first, const TouchScript& second)
{
    // Frame numbers are not shifted, so second must already be numbered to follow first.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

inline void Play(Engine::HeadlessBackend& backend, const TouchScript& script)
{
    for (const TouchStep& step : script) {
        switch (step.action) {
        case TouchStep::Action::Press:
            backend.PressAt(step.frame, step.pixel);
            break;
        case TouchStep::Action::Move:
            backend.MoveTo(step.frame, step.pixel);
            break;
        case TouchStep::Action::Release:
            backend.ReleaseAt(step.frame);
            break;
        case TouchStep::Action::Cancel:
            backend.CancelAt(step.frame);
            break;
        }
    }
}

// The last frame with a step.
inline int LastFrame(const TouchScript& script)
{
    // Also the result for an empty script.
    int last = 0;
    for (const TouchStep& step : script) {
        last = step.frame > last ? step.frame : last;
    }
    return last;
}

} // namespace Tarnwick::Game::Testing
