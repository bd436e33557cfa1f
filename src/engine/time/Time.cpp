/*
 * Steps a frame clock and keeps the one pointer through which game code finds it. Advance takes a
 * frame's real length and derives the scaled values from it. The setters and Advance check their
 * input before the first write, so a throw leaves the clock as it was.
 */
#include "engine/time/Time.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Tarnwick::Engine {

namespace {
Time* current = nullptr;
} // namespace

Time::~Time()
{
    if (current == this) {
        current = nullptr;
    }
}

void Time::SetTimeScale(float scale)
{
    if (!std::isfinite(scale) || scale < 0.0f) {
        throw std::invalid_argument("time scale must be a finite number >= 0, got " + std::to_string(scale));
    }
    _timeScale = scale;
}

void Time::SetTargetFrameRate(int framesPerSecond)
{
    if (framesPerSecond < 1 && framesPerSecond != kUnlimitedFrameRate) {
        throw std::invalid_argument("target frame rate must be at least 1, or -1 for unlimited, got " +
                                    std::to_string(framesPerSecond));
    }
    _targetFrameRate = framesPerSecond;
}

void Time::Advance(float unscaledDeltaSeconds)
{
    if (!std::isfinite(unscaledDeltaSeconds) || unscaledDeltaSeconds < 0.0f) {
        throw std::invalid_argument("a frame must cover a finite number of seconds >= 0, got " +
                                    std::to_string(unscaledDeltaSeconds));
    }
    _frameCount += 1;
    _unscaledDeltaTime = unscaledDeltaSeconds;
    // A frame of 0.02 s at scale 0.5 adds 0.01 s of scaled time and 0.02 s of real time.
    _deltaTime = unscaledDeltaSeconds * _timeScale;
    _realtimeSinceStart += _unscaledDeltaTime;
    _timeSinceStart += _deltaTime;
}

// The assignment leaves `current` alone, so a clock that is current stays current.
void Time::Reset()
{
    *this = Time();
}

Time& Time::Current()
{
    if (current == nullptr) {
        throw std::logic_error("no Time is current: the application makes its clock current with Time::SetCurrent");
    }
    return *current;
}

bool Time::HasCurrent() noexcept
{
    return current != nullptr;
}

Time* Time::SetCurrent(Time* time) noexcept
{
    Time* previous = current;
    current = time;
    return previous;
}

} // namespace Tarnwick::Engine
