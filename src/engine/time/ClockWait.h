#pragma once

#include "engine/time/RoutineWait.h"

namespace Tarnwick::Engine {

// Waits until one of the clocks of Time has moved on by a number of seconds; WaitSeconds and
// WaitSecondsRealtime differ only in the clock. Zero or a negative duration does not wait at all,
// an infinite one never ends, and a duration that is not a number is refused with
// std::invalid_argument when the wait is made (inside a routine, that fails the routine).
class ClockWait : public RoutineWait {
public:
    using ClockReader = double (Time::*)() const;

protected:
    ClockWait(double seconds, ClockReader clock, const char* waitName);

    void Arm(const Time& time) override;
    bool IsOver(const Time& time) override;

private:
    double _seconds;
    ClockReader _clock;
    double _resumeTime = 0.0;
};

} // namespace Tarnwick::Engine
